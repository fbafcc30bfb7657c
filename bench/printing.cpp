/*
 * Measures a stored sale turned into a PDF ticket, and a list of 10,000 rows composed from a saved
 * definition and shown in a preview. Each test stores its sale first, repeats the timed work,
 * checks what came out and reports the median, which a slow first run hardly moves.
 */
#include "figures.h"
#include "platform/reports/definition_file.h"
#include "platform/reports/quick_report.h"
#include "support/desktop_test.h"
#include "support/printed.h"
#include "support/sample_sales.h"
#include "ui/printing/ticket.h"

namespace dolvex {
namespace {

using Printing = DesktopTest;

/// From the stored sale to the PDF on the disk. The first ticket of a run also loads the fonts.
TEST_F(Printing, ticket)
{
    constexpr int tickets = 21;
    station.settings.cfg_imprime = true;
    station.printer.name = "./PDF";
    storeSale(station.fendro(), 7, 20);

    std::vector<double> samples;
    user.run([&] {
        while (samples.size() < tickets)
            samples.push_back(millisecondsOf([&] { printTicket(context, 7); }));
    });
    // One job is expected for each timed call, so a ticket that was not printed fails the test
    // instead of lowering the median.
    const std::vector<QStringList> jobs = takePrintJobs(station.installation.home + "/PDF");
    ASSERT_EQ(jobs.size(), tickets);
    EXPECT_TRUE(reads(jobs.back().front(), {"Artículo 20.", "TOTAL $464.00"}));
    reportFigure("ticket_ms", median(samples), 50);
}

/// From the definition's file to the first page painted, with all the pages counted.
TEST_F(Printing, report)
{
    constexpr int rows = 10'000;
    storeSale(station.fendro(), 7, rows);
    const Table& listed = station.areas.openCursor(
        "cLista", "SELECT numcot1, descprod, cantprod, precpublico, descto, totalprod FROM datcot1");
    // composeReport() is given only the name "lista", so the definition must be saved under it
    // first.
    ReportDefinition definition = quickReport(listed.definition(), {});
    definition.path = station.installation.reportsFolder() + "/lista.frx";
    saveDefinition(definition);

    std::vector<double> samples;
    while (samples.size() < 3) {
        samples.push_back(millisecondsOf([&] {
            user.run([&] {
                const Document document = composeReport(station, "lista", {});
                EXPECT_EQ(document.rowCount, rows);
                sendDocument(desktop, station, document, Output::Preview);
            });
            // repaint() paints at once instead of queuing an event, which keeps the painting
            // within the measured time.
            desktop.window().repaint();
        }));
        ASSERT_TRUE(desktop.findWindow("frmPreview"));
        user.type("\x1b");
    }
    reportFigure("report_10k_ms", median(samples), 1000);
}

} // namespace
} // namespace dolvex
