/*
 * Prints the tickets of stored sales and checks their text, their copies and the messages of a
 * failed print. Each test puts a sale in the database with storeSale, adjusts amounts and payments
 * by SQL, and then either prints through printTicket or composes the MINIREM2 report directly.
 * Printed jobs gather in a PDF folder under the station's home, where jobs() picks them up; a
 * composed ticket skips the printer and is read by position through fromTheTotalOn, since
 * indentation and rules do not show in the printed text.
 */
#include "platform/system/files.h"
#include "printing/report_files.h"
#include "support/desktop_test.h"
#include "support/printed.h"
#include "support/sample_sales.h"
#include "ui/printing/ticket.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

class Ticket : public DesktopTest {
protected:
    Ticket()
    {
        station.settings.cfg_imprime = true;
        station.printer.name = "./PDF";
    }

    void print(qint64 numcot1, Output output = Output::Printer)
    {
        // The sale number and the output are copied into the task, which therefore does not lean
        // on this call's arguments.
        user.run([=, this] { printTicket(context, numcot1, output); });
    }
    std::vector<QStringList> jobs() { return takePrintJobs(station.installation.home + "/PDF"); }
};

TEST_F(Ticket, ShowsTheSaleItsPaymentsAndTheChange)
{
    storeSale(station.fendro(), 11, 3);
    storeSale(station.fendro(), 98765432101234, 2);
    // The first sale took three detail rows, which makes recno 5 the second line of the second
    // sale: 2 × 11.60 is 23.20, less 10 % (2.32) is 20.88. With the 23.20 of the other line the
    // total is 44.08, which is 38.00 plus 6.08 of tax. The two payments, 14.08 and 30, add up to
    // it again.
    station.fendro().runScript(R"(
        UPDATE datcot1 SET porcdesc = 10, descto = '2.32', totalprod = '20.88' WHERE recno = 5;
        UPDATE cot1 SET subtotal = 38, iva = '6.08', total = '44.08', pago = 50, cambio = '5.92' WHERE recno = 2;
        UPDATE cxc SET importe = '14.08' WHERE recno = 2;
        INSERT INTO cxc (numcot1, ndoc, importe, formapago) VALUES (98765432101234, 2, 30, 1);
        INSERT INTO cfg (formap) VALUES (2))");
    print(98765432101234);

    EXPECT_THAT(jobs(), ElementsAre(ElementsAre(R"(Abarrotes La Peña
RFC APE010203AB4
Sucursal Matriz
Juárez 8
Querétaro
TICKET DE VENTA 98765432101234
Fecha 2024.03.15 10:30:00
Atendió María José
Cliente PUBLICO EN GENERAL
ARTÍCULO IMPORTE
Artículo 1.
2 × 11.60 23.20
Artículo 2.
2 × 11.60
Descuento 10 % -2.32
20.88
Subtotal 38.00
IVA 6.08
TOTAL $44.08
Efectivo 14.08
Recibido 50.00
Cambio 5.92
Tarjeta 30.00
Usted ahorró $2.32
¡Gracias por su compra!
Este comprobante no es una factura.)")));
}

/// The ticket's lines from its total to its farewell, as they stand on the paper: a rule is "----", and a
/// line that begins further in than the others is indented.
QStringList fromTheTotalOn(const Document& ticket)
{
    // A copy, because the marks are sorted from top to bottom and then from left to right, and the
    // ticket is const.
    std::vector<Mark> marks = ticket.pages.front().marks;
    std::ranges::sort(marks, {},
                      [](const Mark& mark) { return std::pair(mark.frame.top(), mark.frame.left()); });
    const qreal margin =
        std::ranges::min(marks, {}, [](const Mark& mark) { return mark.frame.left(); }).frame.left();
    QStringList lines;
    qreal top = -1;
    for (const Mark& mark : marks) {
        if (mark.style->object.kind == ObjectKind::Line) {
            lines.append("----");
        } else if (lines.isEmpty() || lines.back() == "----" || mark.frame.top() > top + 0.5) {
            // A mark opens a new line after a rule or when it lies more than 0.5 below the
            // previous mark; otherwise it joins the line with a space, as an amount joins its
            // label. Only the first mark of a line decides on the indent, with 1 unit of tolerance
            // from the leftmost mark.
            lines.append((mark.frame.left() > margin + 1 ? "  " : "") + mark.text);
        } else {
            lines.back() += ' ' + mark.text;
        }
        top = mark.frame.top();
    }
    // The list matches an expression against whole lines, which keeps "Subtotal 40.00" from
    // passing for the total. The length ends one short of the line above the farewell, and that
    // line is left out too.
    const qsizetype total = lines.indexOf(QRegularExpression("TOTAL.*"));
    return lines.mid(total, lines.indexOf(QRegularExpression("¡Gracias.*")) - total - 1);
}

TEST_F(Ticket, TheCashReceivedStandsUnderTheCashOrApartAndAShortOneIsWhatIsMissing)
{
    struct Case {
        const char* payments;
        const char* pago;
        const char* cambio;
        QStringList printed;
    };
    // Payments are (ndoc, formapago, importe), where form 2 prints as Efectivo, 1 as Tarjeta and 3
    // as Transferencia. The sign of the stored cambio picks the word: 400 received with -353.60
    // still prints Falta 353.60. Without a cash payment the received amount stands apart under a
    // rule, and with 0 received it is not printed.
    const Case cases[] = {
        {"(1, 2, 46.40)",
         "50",
         "3.60",
         {"TOTAL $46.40", "----", "Efectivo 46.40", "  Recibido 50.00", "  Cambio 3.60"}},
        {"(1, 2, 46.40)",
         "400",
         "-353.60",
         {"TOTAL $46.40", "----", "Efectivo 46.40", "  Recibido 400.00", "  Falta 353.60"}},
        {"(1, 1, 20), (2, 2, 26.40)",
         "20",
         "-6.40",
         {"TOTAL $46.40", "----", "Tarjeta 20.00", "Efectivo 26.40", "  Recibido 20.00", "  Falta 6.40"}},
        {"(1, 2, 26.40), (2, 1, 20)",
         "30",
         "3.60",
         {"TOTAL $46.40", "----", "Efectivo 26.40", "  Recibido 30.00", "  Cambio 3.60", "Tarjeta 20.00"}},
        {"(1, 1, 46.40)",
         "50",
         "50",
         {"TOTAL $46.40", "----", "Tarjeta 46.40", "----", "Recibido 50.00", "Cambio 50.00"}},
        {"(1, 1, 40), (2, 3, 6.40)",
         "10",
         "10",
         {"TOTAL $46.40", "----", "Tarjeta 40.00", "Transferencia 6.40", "----", "Recibido 10.00",
          "Cambio 10.00"}},
        {"(1, 1, 46.40)", "0", "0", {"TOTAL $46.40", "----", "Tarjeta 46.40"}},
    };
    storeSale(station.fendro(), 7, 2);
    station.fendro().runScript(
        "INSERT INTO cfg (formap) VALUES (2); INSERT INTO forms_pago VALUES (3, 3, 'Transferencia')");
    for (const Case& sale : cases) {
        // The payments of the case before go first, or they would be printed along with the new
        // ones.
        station.fendro().runScript(
            QString("DELETE FROM cxc; INSERT INTO cxc (numcot1, ndoc, formapago, importe) "
                    "SELECT 7, * FROM (VALUES %1); UPDATE cot1 SET pago = %2, cambio = %3")
                .arg(sale.payments, sale.pago, sale.cambio));
        EXPECT_EQ(fromTheTotalOn(composeReport(station, "MINIREM2", {"cot1", {"numcot1 = 7", {}}})),
                  sale.printed)
            << sale.payments << " with " << sale.pago << " received";
    }
}

TEST_F(Ticket, TwoHundredLinesComeOutOnOneStripAsOftenAsTheSettingsSay)
{
    storeSale(station.fendro(), 7, 200);
    // This setting doubles the copies within a job, while cfg_imprime decides whether there is a
    // job at all: three calls leave two jobs of two equal tickets.
    station.settings.cfg_imprime2 = true;
    print(7);
    print(7);
    station.settings.cfg_imprime = false;
    print(7);

    QStringList lines;
    for (int line = 1; line <= 200; ++line)
        lines.append(QString("Artículo %1.\n2 × 11.60 23.20\n").arg(line));
    const std::vector<QStringList> printedJobs = jobs();
    ASSERT_EQ(printedJobs.size(), 2) << "a job of the same second must not replace the other";
    ASSERT_EQ(printedJobs[0].size(), 2);
    EXPECT_EQ(printedJobs[0][0], printedJobs[0][1]);
    EXPECT_TRUE(reads(printedJobs[0][0],
                      {"IMPORTE\n" + lines.join("") + "Subtotal 4,000.00\nIVA 640.00\nTOTAL $4,640.00"}));
}

TEST_F(Ticket, AFailureIsToldAndTheCallerGoesOn)
{
    storeSale(station.fendro(), 7, 1);
    const auto failsWith = [this](qint64 numcot1, const QString& cause) {
        bool wentOn = false;
        user.run([&] {
            printTicket(context, numcot1);
            wentOn = true;
        });
        EXPECT_TRUE(reads(user.message(), {"MINIREM2", cause}));
        // The order of the two operands matters: wentOn is read only after the message has been
        // answered and printTicket could return.
        EXPECT_TRUE(user.answers(cause) && wentOn);
    };

    failsWith(8, "No existe la venta 8");
    station.printer.name = "Impresora que no hay";
    failsWith(7, "No se encuentra la impresora");
    // A folder cannot be made below a path that is a file, here the settings file.
    station.printer.name = station.installation.settingsFile() + "/PDF";
    failsWith(7, "No se puede crear la carpeta");

    station.printer.name = "./PDF";
    const QString definition = station.installation.reportsFolder() + "/MINIREM2.frx";
    // The name that works as the station's printer is not found when the report's own definition
    // brings it. The station's printer is valid again by now, which leaves the definition as the
    // only cause.
    writeFile(definition, R"({"printer": {"name": "./PDF"}})");
    failsWith(7, "No se encuentra la impresora");
    writeFile(definition, "roto");
    failsWith(7, "está dañado");
    EXPECT_THAT(jobs(), IsEmpty());
}

} // namespace
} // namespace dolvex
