/*
 * Runs a station by its keys and menus against a test CRM, from the choice of mode to a printed
 * invoice, and judges the printing by the jobs left in the PDF folder. The menu's report
 * validation and printer form are checked apart from that.
 */
#include "platform/system/files.h"
#include "printing/report_files.h"
#include "support/journey_test.h"
#include "support/printed.h"

namespace dolvex {
namespace {

using PrintingJourney = JourneyTest;

TEST_F(PrintingJourney, AStationThatOnlyPrintsGoesFromItsFirstStartToAnInvoice)
{
    crm.addDocuments();
    start();
    user().type("\n");
    logIn("admin");
    user().press(Qt::ALT | Qt::Key_A);
    ASSERT_EQ(activeWindow(), "Kzform12");

    user().type("\n1001");
    crm.unplug();
    user().press(Qt::ALT | Qt::Key_I);
    EXPECT_TRUE(user().answers("No se pudo conectar a mySQL"));
    crm.plugIn();
    user().press(Qt::ALT | Qt::Key_I);
    const std::vector<QStringList> jobs = takePrintJobs(home.filePath("PDF"));
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_TRUE(reads(jobs[0][0], {"Abarrotes La Peña", "A-1001", "Sucursal Matriz", "TOTAL $2,079.30"}));

    user().press(Qt::ALT | Qt::Key_C);
    user().press(Qt::ALT | Qt::Key_C);
    EXPECT_EQ(activeWindow(), "");
    user().click(widget("oMenuP.Kzcmdbutton3"));
    EXPECT_EQ(activeWindow(), "Kzform12");
}

TEST_F(PrintingJourney, TheMenuValidatesTheReportsAndSetsUpThePrinter)
{
    // The report names a printer of its own, "Oficina", which the validation must blank.
    writeFile(installation.reportsFolder() + "/ajeno.frx", R"({"printer": {"name": "Oficina"}})");
    startAtHome("admin");
    ASSERT_TRUE(choose("Configuración/Validación de Informes y Reportes"));
    EXPECT_EQ(loadReport(station(), "ajeno").printer, "");
    EXPECT_TRUE(station().areas.find("centinela"));

    ASSERT_TRUE(choose("Reportes/Especificar Impresora"));
    EXPECT_EQ(activeWindow(), "frmImpresora");
}

} // namespace
} // namespace dolvex
