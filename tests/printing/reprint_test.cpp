/*
 * Prints invoices, remissions, credit notes, alternative forms and cheques from a station linked
 * to a shop server, and looks for expected pieces in the resulting text. The fixture fills the
 * server and connects the station before a test starts, and its two text helpers return an empty
 * string when no document came back, so one comparison covers a refusal. Rows copied into the
 * station's own tables for a print are counted afterwards and have to be gone. Trouble is staged
 * by refusing a numbered statement, unplugging the server or removing a layout, and an expected
 * prompt is registered before the call that raises it.
 */
#include "base/number_mask.h"
#include "printing/cheques.h"
#include "printing/reprint.h"
#include "station/login.h"
#include "station/stored_account.h"
#include "support/database.h"
#include "support/printed.h"
#include "support/shop.h"
#include "support/station_test.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

class Reprint : public StationTest {
protected:
    Reprint()
    {
        crm.addDocuments();
        connectToShop(station, crm);
    }

    // The name comes first, followed by a line break, so a fragment such as "fac1\n" pins the
    // layout that was chosen as well as the text.
    QString document(const QString& folio, const QString& kind = "Factura con Iva Desglosado")
    {
        const std::optional<Document> fetched = fetchDocument(station, folio, kind);
        return fetched ? fetched->name + '\n' + printed(*fetched) : QString();
    }

    QString cheque(const ChequeRequest& request)
    {
        const std::optional<Document> fetched = fetchCheque(station, request);
        return fetched ? fetched->name + '\n' + printed(*fetched) : QString();
    }

    Value stagedRows()
    {
        // UNION ALL keeps equal record numbers from different tables apart. With a plain UNION,
        // row 1 of cot_aux and row 1 of dat_aux would count as one row instead of two.
        return station.fendro().scalar(
            "SELECT count(*) FROM (SELECT recno FROM cot_aux UNION ALL SELECT recno FROM dat_aux UNION ALL SELECT recno "
            "FROM notacred UNION ALL SELECT recno FROM datnotacred UNION ALL SELECT recno FROM banmovs)");
    }

    /// The probe is the first statement.
    void refuseStatement(int number) { crm.databaseLink().failStatement(number, crm::Fault::Refused); }

    // As a member it is built before the constructor's body, which fills it and then connects the
    // station to it.
    crm::WebCrm crm{databaseServer()};
};

TEST_F(Reprint, EveryKindPrintsItsDocument)
{
    const std::tuple<QString, QString, QStringList> cases[] = {
        {" 1001 ",
         "Factura con Iva Desglosado",
         {"fac1\n", "Abarrotes La Peña", "A-1001", "Sucursal Matriz", "Fonda Doña Concepción",
          "Ezequiel Montes 20", "24 Pieza REF-600 Refresco de piña 600 ml 20.00 480.00", "92.50 10 % 249.75",
          "2.5 Kilogramo", "Serie: LV-240116", "Cargo: Flete 150.00", "$1,875.19",
          "DOS MIL SETENTA Y NUEVE PESOS 30/100 MN", "TOTAL $2,079.30", "puerta de la cocina",
          "3F2A9C1E-7B44"}},
        {"1001",
         "Factura sin Iva Desglosado (copia)",
         {"fac1b\n", "23.20 556.80", "Flete 174.00", "$2,079.30"}},
        {"1001", "cualquier cosa", {"fac1\n", "A-1001"}},
        {"2001", "Remisión", {"rem1\n", "REMISIÓN", "2001", "23.20 556.80", "$2,079.30"}},
        {"2002", "Ticket de Venta", {"minirem1\n", "REMISIÓN 2002", "2 Pieza × 31.50 63.00", "TOTAL $97.00"}},
        {"301",
         "Nota de Crédito",
         {"notacred\n", "NC-301", "Devolución de mercancía", "factura 1001", "20.00 120.00", "22.50 45.00",
          "$184.20"}},
        {"503", " Alternativo 1 ", {"altv1\n", "503", "PUBLICO EN GENERAL", "$97.00"}},
        {"503", "Alternativo 2", {"altv2\n", "Lote: L-2402", "$97.00"}},
        {"503", "Alternativo 3", {"altv3\n", "ORDEN DE ENTREGA", "Jugo de toronja 1 L 0 2"}},
        {"501",
         "Alternativo 4",
         {"altv4\n", "IVA del 0 %", "Suma 599.50", "IVA del 16 %", "IVA 180.11 Suma 1,125.69"}},
        {"503", "Alternativo 5", {"altv5\n", "Bueno por $97.00", "11 de marzo de 2024"}},
    };
    for (const auto& [folio, kind, fragments] : cases)
        EXPECT_TRUE(reads(document(folio, kind), fragments));
    EXPECT_EQ(stagedRows(), 0);
    // Several of the prints may need the same customer, who still has exactly one row at the end.
    EXPECT_EQ(station.fendro().scalar("SELECT count(*) FROM clientes WHERE ncliente = 2"), 1);
}

TEST_F(Reprint, LongInvoiceHasEveryLineOnceAndItsTotalsAtTheEnd)
{
    station.fendro().insert("cot_aux", {{"ncot1", 502}}); // left by a run that broke off
    // This code has the shape counted at the end of the test, so a print that took in the leftover
    // line would raise that count as well as show a line that is not on the invoice.
    station.fendro().insert("dat_aux", {{"ncot1", 502}, {"descprod", "Sobra"}, {"codigo", "SOB-001"}});
    const QStringList pages = pagesOf(toPdf(fetchDocument(station, "1002", "Factura").value()));
    // The loop below indexes three pages, so a different number has to end the test here.
    ASSERT_EQ(pages.size(), 3);
    for (int page = 1; page <= 3; ++page)
        EXPECT_TRUE(reads(pages[page - 1],
                          {"A-1002", "García Hermanos", "Cantidad", QString("Página %1 de 3").arg(page)}));

    const NumberMask money(u"#,###.##");
    QStringList expected;
    // The expected codes and amounts are read from the server itself. The line break after the
    // amount ties it to the end of a printed line, so it cannot match the beginning of a longer
    // figure.
    for (const Row& line : crm.run("SELECT * FROM datcot1 WHERE ncot1 = 502 ORDER BY id"))
        expected << line["codigo"].text() << money.format(line["totalprod"].decimal()) + '\n';
    const Decimal total = crm.run("SELECT total FROM cot1 WHERE ncot1 = 502")[0]["total"].decimal();
    expected << "Descuento: Pronto pago -200.00"
             << "TOTAL $" + money.format(total);
    const QString text = pages.join('\n');
    EXPECT_TRUE(reads(text, expected));
    // Finding each expected piece does not rule out a line printed twice across a page break; the
    // number of codes does.
    EXPECT_EQ(text.count(QRegularExpression(R"( [A-Z]{3}-\w{3} )")), 57);
}

TEST_F(Reprint, SaysWhatIsMissingOrNotFound)
{
    // When both folio and kind are blank, the folio is asked for first. A folio is compared as
    // whole text: the quote does not widen the search, and 501abc is not taken for 501, which does
    // exist.
    const std::tuple<QString, QString, QString> cases[] = {
        {" ", "", "No ha indicado un folio"},
        {"1001", " ", "Seleccione un reporte"},
        {" 1003 ", "Factura", "No se encontro la Factura Nº:1003"}, // of another branch
        {"1' OR '1'='1", "Remisión", "No se encontro la Remision Nº:1' OR"},
        {"501abc", "Alternativo 2", "No se encontro la alternativo2 Nº:501abc"},
        {"9", "Nota de Crédito 2", "No se encontró la operación Nota de Crédito 2 Nº:9"},
    };
    for (const auto& [folio, kind, message] : cases) {
        prompter.expect(message);
        EXPECT_EQ(document(folio, kind), "");
    }
}

TEST_F(Reprint, AFailedRequestStopsItOnlyWhereTheDocumentWouldBeWrong)
{
    // The address is not essential: the credit note still prints with its customer and total when
    // this request fails.
    refuseStatement(3);
    EXPECT_TRUE(reads(document("301", "Nota de Crédito"), {"Fonda Doña Concepción", "$184.20"}))
        << "no address";
    // The result is not looked at. This print leaves the concepts of sale 1002 at the station,
    // which the next one falls back on when its seventh statement is refused.
    document("1002");
    refuseStatement(7);
    EXPECT_TRUE(reads(document("1002"), {"Pronto pago"})) << "the concepts of the time before";

    // Sale, lines and customer are essential, so a refusal of one of them shows its own message
    // and yields no document.
    for (const auto& [statement, message] :
         {std::pair(2, "Peticion de Ventas. Error: \n"), std::pair(4, "Peticion de Partidas"),
          std::pair(5, "Peticion de Clientes")}) {
        refuseStatement(statement);
        prompter.expect(message);
        EXPECT_EQ(document("1001"), "");
    }
    // A missing layout raises an error instead of returning nothing, and the count below covers
    // this way out too.
    QFile::remove(station.installation.reportsFolder() + "/fac1.frx");
    EXPECT_FAILS(document("1001"), ErrorNumber::FileMissing, "reporte fac1");
    EXPECT_EQ(stagedRows(), 0);
}

TEST_F(Reprint, ReconnectsThroughTheConfiguredHost)
{
    Installation installation = home.load();
    installation.databaseHost = "127.0.0.1";
    Station other(installation, prompter, clock);
    connectToShop(other, crm);
    other.connection.dbHost = " localhost ";

    crm.unplug();
    prompter.expect("No se pudo conectar a mySQL. Error: \n");
    EXPECT_FALSE(fetchDocument(other, "1001", "Factura"));
    EXPECT_EQ(other.connection.dbHost, "127.0.0.1");

    crm.plugIn();
    // Notices of the failed attempt are dropped, as they could otherwise satisfy the check on the
    // successful one.
    prompter.notices.clear();
    EXPECT_TRUE(fetchDocument(other, "1001", "Factura"));
    EXPECT_THAT(prompter.notices,
                testing::IsSupersetOf({"Restableciendo Conexion... ", "Conexión Establecida ...."}));
}

TEST_F(Reprint, AfterAnOfflineLoginTheStoredAccountAndTheUsersBranchServe)
{
    const crm::Account account = crm.stationAccount();
    writeStoredAccount(station.fendro(), station.installation.keys,
                       {account.user, account.schema, account.password, "127.0.0.1:8080",
                        QString::number(account.port), "1"});
    // The user belongs to branch 2, which turns the usual outcome round: 1003 is found and 1001 is
    // not. The password is encrypted with the station's keys, and the login is given its plain
    // form.
    station.fendro().insert("rh", {{"nrh", 4},
                                   {"nsucursal", 2},
                                   {"usuario", "LUIS"},
                                   {"contrasena", crypt("2002", station.installation.keys)}});
    station.connection = {}; // as a start without internet leaves it
    ASSERT_TRUE(logInOffline(station, "2002"));

    EXPECT_TRUE(reads(document("1003"), {"B-1003"}));
    EXPECT_EQ(station.connection.dbHost, "127.0.0.1");
    prompter.expect("No se encontro la Factura Nº:1001");
    EXPECT_EQ(document("1001"), "");
}

TEST_F(Reprint, ChequesPrintInEveryFormat)
{
    // Blanks around bank, account and number are ignored, and an unknown format prints as cheque1.
    ChequeRequest request{" Banco del Bajío Norte ", "0012345678 ", " 4501", "otro"};
    EXPECT_TRUE(reads(cheque(request), {"cheque1\n", "5 de marzo de 2024"}));
    for (const QString& format : chequeFormats()) {
        request.tiporeporte = format;
        // The last character of a format's name is the number of its layout.
        EXPECT_TRUE(
            reads(cheque(request), {"cheque" + format.right(1), "Distribuidora La Milpa Alta", "**12,480.50",
                                    "(DOCE MIL CUATROCIENTOS OCHENTA PESOS 50/100 MN)"}));
    }
    EXPECT_EQ(stagedRows(), 0);

    request.cheque = "4502"; // a deposit
    prompter.expect(
        "No se encontro el cheque No. 4502 registrado en el banco Banco del Bajío Norte y cuenta 0012345678");
    EXPECT_EQ(cheque(request), "");
    refuseStatement(2);
    prompter.expect("Impresion de cheque. Error: \n");
    EXPECT_EQ(cheque(request), "");
    // With just the bank filled in, the account is the first thing missed.
    prompter.expect("indique la cuenta");
    EXPECT_EQ(cheque({"Banco"}), "");
}

TEST_F(Reprint, BanksAreRefreshedEachOnItsOwnResult)
{
    Container& fendro = station.fendro();
    refreshBanks(station);
    crm.run("UPDATE bancos SET banco = 'Banco del Bajío' WHERE nbanco = 2");
    // The server now has a renamed bank and no accounts, but the statement that would report the
    // empty account list is refused. The station therefore takes the new name and keeps the old
    // accounts, and the third refresh, without a server, changes neither.
    crm.run("DELETE FROM bancocuenta");
    refuseStatement(3);
    refreshBanks(station);
    crm.unplug();
    refreshBanks(station);

    EXPECT_THAT(bankNames(fendro), ElementsAre("Banco del Bajío Norte", "Banco del Bajío"));
    // Names match by their beginning in either direction. "Banco del Bajío N" reaches both the
    // longer name and the shorter one it starts with, "Banco del Bajío Sur" reaches just the
    // shorter, and "Bajío", from the middle, reaches none.
    EXPECT_THAT(accountsOf(fendro, "Banco del Bajío "), ElementsAre("0012345678", "0012345699", "770-4410"));
    EXPECT_THAT(accountsOf(fendro, "Banco del Bajío N"), ElementsAre("0012345678", "0012345699", "770-4410"));
    EXPECT_THAT(accountsOf(fendro, "Banco del Bajío Sur"), ElementsAre("770-4410"));
    EXPECT_THAT(accountsOf(fendro, "Bajío"), IsEmpty());
    EXPECT_THAT(accountsOf(fendro, " "), IsEmpty());
}

} // namespace
} // namespace dolvex
