/*
 * Checks the cancelling of each kind of electronic document: the request made from its folio, the
 * message to the user, the result and the local flag. Documents are issued first, because the
 * folio comes from the row that issuing filled. The second test goes through the cases in which no
 * confirmation arrives.
 */
#include "einvoice/documents.h"

namespace dolvex {
namespace {

using Cancelling = Documents;

TEST_F(Cancelling, EachKindIsCancelledByItsFolioAndStaysSoWhenAskedAgain)
{
    edition.cfg_tipofac = "CFDI";
    // The order fixes the folios: sale and global invoice share one remote table and become A1 and
    // A2.
    facturaelectronica(edition);
    facturaElectronicaGlobal(edition);
    NotaElectronica(edition);
    CargoElectronico(edition);
    const struct {
        QString (*cancel)(Edition&);
        const char* table;
        const char* flag;
        const char* query;
        const char* name;
    } cases[] = {
        {CANCELAFACTURA, "cot1", "faccancel", "jsi12l=A1", "La factura NºA1"},
        {CANCELAFACTURAGLOBAL, "newfac", "faccancel", "jsi12l=A2", "La factura NºA2"},
        {CANCELANOTAS, "notacred", "nccancel", "mi8ssj=NC1&mapi2l=1", "La Nota de Crédito NºNC1"},
        {CANCELACARGOS, "notcargo", "notcancel", "dfghc0=CA1&mapi2l=2", "La Nota de Cargo NºCA1"},
    };
    for (const auto& [cancel, table, flag, query, name] : cases) {
        prompter.expect(name + QString(" se ha cancelado."));
        EXPECT_EQ(cancel(edition), "1");
        EXPECT_EQ(lastRequest(), QString("/tulmo/api.php?sn8xd1=1&") + query);
        // Only the words before the number are kept, as in "La factura no se cancelo".
        prompter.expect(QString(name).section(" Nº", 0, 0) + " no se cancelo");
        EXPECT_EQ(cancel(edition), "0");
        // The flag follows the latest answer, so it is false after the reply 0.
        EXPECT_EQ(local(table).get(flag), false);
    }

    // Drops the changes that issuing and cancelling left in the buffer, so the same row can be
    // issued again, now as NC2.
    local("notacred").revert();
    NotaElectronicaMorvath(edition);
    const Values issued = local("notacred").row().values;
    prompter.expect("La Nota de Crédito NºNC2 se ha cancelado.");
    EXPECT_EQ(CANCELANOTASMORVATH(edition), "1");
    // This variant reports the cancellation but leaves the local row as it was issued.
    EXPECT_EQ(local("notacred").row().values, issued);
}

TEST_F(Cancelling, NothingIsFlaggedWithoutTheServersYes)
{
    Table& sale = local("cot1");
    EXPECT_EQ(CANCELAFACTURA(edition), "") << "no folio";
    // A folio alone is not enough: with lfea false no request goes out.
    sale.replace({{"factweb", " A 1&mapi2l=2"}, {"lfea", false}});
    EXPECT_EQ(CANCELAFACTURA(edition), "");
    EXPECT_THAT(crm.documents().requests(), IsEmpty());

    sale.set("lfea", true);
    EXPECT_EQ(CANCELAFACTURA(edition), "") << "the company is not known, and the server says no more";
    online.connection.idempresa = crm.companyId();
    for (const char* reply : {"", "<b>Aviso</b>:1,"}) {
        crm.documents().replaceNextReply(reply);
        prompter.expect("petición de conexión con DROVIK");
        EXPECT_EQ(CANCELAFACTURA(edition), "");
    }
    // The folio is trimmed and percent-encoded, so its & and = stay part of the value and cannot
    // add a parameter.
    EXPECT_EQ(lastRequest(), "/tulmo/api.php?sn8xd1=1&jsi12l=A%201%26mapi2l%3D2");
    EXPECT_EQ(sale.get("faccancel"), false);

    sale.set("faccancel", true);
    crm.documents().replaceNextReply("cancelado:,");
    prompter.expect("La factura no se cancelo");
    EXPECT_EQ(CANCELAFACTURA(edition), "");
    EXPECT_EQ(sale.get("faccancel"), false) << "an empty answer is no yes";

    facturaelectronica(edition);
    station.settings = online.settings;
    station.connection.idempresa = crm.companyId();
    // The other station gets the same settings and company, so the token is the one thing it
    // lacks.
    Edition withoutToken{.station = station, .areas = areas};
    EXPECT_EQ(CANCELAFACTURA(withoutToken), "");
}

} // namespace
} // namespace dolvex
