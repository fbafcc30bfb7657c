/*
 * Checks the passes that adapt report definitions to a station, ValidaRepos2() and
 * ValidaReportes(), then the redirection of cursors and a repeated installation. Tests write .frx
 * files into the reports folder, run the code, and load the result with loadReport() or compare
 * bytes where a file must stay as it was. The handler given to guard collects messages and answers
 * Continue, so a pass can go on after an error.
 */
#include "platform/reports/definition_file.h"
#include "platform/system/files.h"
#include "printing/report_files.h"
#include "printing/report_validation.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

class ReportValidation : public StationTest {
protected:
    ReportValidation()
    {
        guard.setHandler([this](const RuntimeError& error, int) {
            errors.append(error.message());
            return Continuation::Continue;
        });
    }

    QString path(const QString& name) const { return station.installation.reportsFolder() + '/' + name; }

    const QByteArray foreign = R"({"printer": {"name": "Oficina", "orientation": "landscape"},
                                   "environment": {"dateFormat": "MM/dd/yy"}, "data": {"table": "cot1"}})";
    Guard guard;
    QStringList errors;
};

TEST_F(ReportValidation, DropsThePrinterKeepsTheOrientationAndGoesOnAfterADamagedFile)
{
    // By name this file comes before ajeno, so a pass in that order that stopped here would leave
    // the others undone. It accounts for the single error expected at the end.
    writeFile(path("a-roto.frx"), "{");
    writeFile(path("ajeno.FRX"), foreign);
    // This definition builds on ajeno, but its null printer takes away the inherited one,
    // orientation included, so it is not landscape.
    writeFile(path("vertical.frx"), R"({"base": "ajeno", "printer": null})");
    writeFile(path("repos.frx"), foreign);
    // This format replaces the MM/dd/yy that the file itself carries.
    station.fendro().execute(R"(UPDATE fixrepo SET tag = '{"dateFormat": "dd/MM/yyyy"}')");

    EXPECT_TRUE(ValidaRepos2(station, guard));
    const ReportDefinition validated = loadReport(station, "ajeno");
    EXPECT_EQ(validated.printer, "");
    EXPECT_TRUE(validated.page.landscape);
    EXPECT_EQ(validated.dateFormat, "dd/MM/yyyy");
    EXPECT_EQ(validated.driving.table, "cot1");
    EXPECT_FALSE(loadReport(station, "vertical").page.landscape);
    EXPECT_TRUE(loadReport(station, "MINIREM2").page.isRoll());
    EXPECT_EQ(readFile(path("repos.frx")), foreign);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(ReportValidation, OlderPassDropsTheOrientationAndAccountingHasItsOwnFolder)
{
    writeFile(path("ajeno.frx"), foreign);
    writeFile(path("NCRED2.FRX"), foreign);
    prompter.expect("No es posible validar los reportes");
    // With true the pass works on RepCont instead: it fails while that folder is missing, and then
    // leaves ajeno in the reports folder alone.
    EXPECT_FALSE(ValidaRepos2(station, guard, true));
    makeFolder(station.installation.home + "/RepCont");
    EXPECT_TRUE(ValidaRepos2(station, guard, true));
    EXPECT_EQ(readFile(path("ajeno.frx")), foreign);

    EXPECT_TRUE(ValidaReportes(station, guard));
    // Unlike ValidaRepos2(), this pass does not keep the landscape orientation. It passes over
    // NCRED2 altogether.
    EXPECT_FALSE(loadReport(station, "ajeno").page.landscape);
    EXPECT_EQ(readFile(path("NCRED2.FRX")), foreign);
}

TEST_F(ReportValidation, ACursorIsPointedAtTheCompanysFolder)
{
    const std::pair<QString, QString> cases[] = {
        {R"(..\DATOS\zenthora.dbc)", R"(..\..\datos\e007\zenthora.dbc)"},
        {R"(..\datos\contable.dbc)", R"(..\..\datos\e007\contable.dbc)"},
        {R"(..\datos\auxiliar.dbc)", ""},
        {R"(c:\otros\zenthora.dbc)", ""},
    };
    for (const auto& [before, after] : cases) {
        writeFile(path("ajeno.frx"), foreign);
        ReportDefinition definition = loadReport(station, "ajeno");
        definition.driving.database = before;
        EXPECT_EQ(ActualizaCursorReporte(definition, definition.driving, "007"), !after.isEmpty());
        // A redirected cursor is saved to the file. When false is returned nothing is saved, so
        // the file still has no database, whatever the definition in memory says.
        EXPECT_EQ(loadReport(station, "ajeno").driving.database, after);
    }
}

TEST_F(ReportValidation, InstallingAgainKeepsAnEditedDefinitionAndRestoresAMissingOne)
{
    // The capitals test that installing sees FAC1.FRX as fac1.frx; otherwise it would add a second
    // file beside the edited one. The returned list names just the file that was restored.
    QFile::rename(path("fac1.frx"), path("FAC1.FRX"));
    writeFile(path("FAC1.FRX"), foreign);
    QFile::remove(path("rem1.frx"));
    EXPECT_THAT(Installation::install(station.installation.home), ElementsAre(path("rem1.frx")));
    EXPECT_EQ(readFile(path("fac1.frx")), foreign);
}

} // namespace
} // namespace dolvex
