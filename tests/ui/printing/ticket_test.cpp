#include "platform/system/files.h"
#include "support/desktop_test.h"
#include "support/printed.h"
#include "support/sample_sales.h"
#include "ui/printing/ticket.h"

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
        user.run([=, this] { printTicket(context, numcot1, output); });
    }
    std::vector<QStringList> jobs() { return takePrintJobs(station.installation.home + "/PDF"); }
};

TEST_F(Ticket, ShowsTheSaleItsPaymentsAndTheChange)
{
    storeSale(station.fendro(), 11, 3);
    storeSale(station.fendro(), 98765432101234, 2);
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

TEST_F(Ticket, TwoHundredLinesComeOutOnOneStripAsOftenAsTheSettingsSay)
{
    storeSale(station.fendro(), 7, 200);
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
        EXPECT_TRUE(user.answers(cause) && wentOn);
    };

    failsWith(8, "No existe la venta 8");
    station.printer.name = "Impresora que no hay";
    failsWith(7, "No se encuentra la impresora");
    station.printer.name = station.installation.settingsFile() + "/PDF";
    failsWith(7, "No se puede crear la carpeta");

    station.printer.name = "./PDF";
    const QString definition = station.installation.reportsFolder() + "/MINIREM2.frx";
    writeFile(definition, R"({"printer": {"name": "./PDF"}})");
    failsWith(7, "No se encuentra la impresora");
    writeFile(definition, "roto");
    failsWith(7, "está dañado");
    EXPECT_THAT(jobs(), IsEmpty());
}

} // namespace
} // namespace dolvex
