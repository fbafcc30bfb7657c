#include "crm/stations.h"
#include "platform/system/files.h"
#include "station/schemas.h"
#include "support/database.h"
#include "support/printed.h"
#include "support/real_program.h"
#include "support/testing.h"

#include <QDir>
#include <QRegularExpression>

namespace dolvex {
namespace {

/// One day of a shop, on the real binary, by keyboard alone.
class WorkingDay : public testing::Test {
protected:
    Value local(const QString& sql)
    {
        return Container(resolvePath(home.filePath("DATOS"), "fendro.DBC"), fendroSchema()).scalar(sql);
    }
    Value remote(const QString& sql) { return crm.run(sql).at(0).values.front(); }
    bool comesTo(const QString& localCount, int expected)
    {
        return eventually([&] { return local("SELECT count(*) FROM " + localCount) == expected; });
    }

    /// Waits for the printer's next job.
    QString nextPrintout()
    {
        EXPECT_TRUE(eventually([this] { return !QDir(printer).entryList({"*.pdf"}).isEmpty(); }));
        return takePrintJobs(printer).at(0).join('\n');
    }

    /// Ends the capture, closes the sale, and adds its ticket to the day's.
    void closeSale()
    {
        program.press("Escape alt+i");
        static const QRegularExpression total(R"(TOTAL \$([\d,.]+))");
        const QString ticket = nextPrintout();
        ticketTotals.push_back(Decimal::parse(total.match(ticket).captured(1).remove(',')).value_or(0));
    }

    void openTheShop()
    {
        program.install();
        crm::installStation(crm, home.path());
        program.start();
        program.press("Down Return alt+s");
        program.press("shift+Tab");
        program.type(QString("%1\n%2\nadmin\n1001\n").arg(crm.stationAccount().port).arg(crm.companyId()));
        program.press("Tab Tab Tab space Return"); // the settings: print tickets
        program.type("Matutino\n");
        ASSERT_TRUE(comesTo("cot1", 1));
        EXPECT_EQ(local("SELECT count(*) FROM productos"), 21);
    }

    void sellOnline()
    {
        // Ten each of 1 to 20 drinks at 23.20, at the pace of a scanner.
        QString scans;
        for (int line = 0; line < 200; ++line)
            scans += QString("7501000000012\n%1\n").arg(1 + line % 20);
        program.type(scans);
        closeSale();
        EXPECT_EQ(
            local("SELECT count(*) FROM datcot1 WHERE claveprod = 1 AND cantprod = 1 + (recno - 1) % 20"),
            200);

        program.type("7501000000067\n1.255\n7501000000128\n\n");
        closeSale();
        EXPECT_EQ(remote("SELECT count(*) FROM cot1 WHERE idtmp > 0 AND learth = '1'"), 2);
    }

    void sellOfflineThroughAPowerCut()
    {
        crm.unplug();
        program.type("7501000000036\n3\n");
        closeSale();
        program.type("7501000000173\n\n");
        ASSERT_TRUE(comesTo("datcot1", 204));
        program.kill();

        program.start();
        program.type("1001\n\n");
        program.press("Escape ctrl+a F3"); // back to the sale that was open
        program.type("7501000000029\n\n");
        closeSale();
        EXPECT_EQ(local("SELECT count(*) FROM cot1 WHERE lcerrada AND NOT lcloud"), 2);
    }

    void uploadWhenTheLinkIsBack()
    {
        crm.plugIn();
        program.press("Escape ctrl+k");
        program.choose("alt+c", "c");
        program.press("Tab space Return"); // the settings: offer to reconnect
        program.type("\n7501000000050\n\n");
        closeSale();
        program.press("alt+s");
        ASSERT_TRUE(comesTo("cot1 WHERE lcloud", 5));
        program.press("Escape ctrl+k");
    }

    void reprintAnInvoice()
    {
        program.press("Tab Tab Tab Return Return");
        program.type("1001");
        program.press("alt+i alt+c alt+c");
        EXPECT_TRUE(reads(nextPrintout(), {"A-1001", "TOTAL $2,079.30"}));
    }

    QString printThePaymentsReport()
    {
        program.choose("alt+r", "i");
        program.press("Home Down Tab Tab Tab Return");
        program.type("2020.01.01");
        program.press("alt+a");
        program.acceptSystemDialog(); // it offers a new file in the folder of PDFs
        program.press("ctrl+k");
        EXPECT_TRUE(eventually([this] { // Qt writes it as it goes
            const QStringList files = QDir(printer).entryList({"*.pdf"});
            return !files.isEmpty() && readFile(QDir(printer).filePath(files.front())).contains("%%EOF");
        }));
        return nextPrintout();
    }

    /// The export is not for a user who has logged in offline.
    QString exportTheSales()
    {
        program.choose("alt+i", "i");
        program.type("admin\n1001\n");
        program.choose("alt+e", "i");
        const QTemporaryDir folder;
        program.press("Tab Right Tab"); // the whole database, as text
        program.type(folder.path());
        program.press("alt+r Return alt+c");
        const size_t tables = crm.run("SHOW TABLES").size();
        EXPECT_TRUE(
            eventually([&] { return QDir(folder.path()).entryList({"*.txt"}).size() == qsizetype(tables); }));
        return readFile(folder.filePath("cot1.txt"));
    }

    crm::WebCrm crm{databaseServer()};
    QTemporaryDir home;
    const QString printer = home.filePath("PDF");
    RealProgram program{home.path()};
    std::vector<Decimal> ticketTotals;
};

TEST_F(WorkingDay, TheTillTheTicketsAndTheCrmAgreeToTheCent)
{
    crm.addDocuments();
    ASSERT_NO_FATAL_FAILURE(openTheShop());
    ASSERT_NO_FATAL_FAILURE(sellOnline());
    ASSERT_NO_FATAL_FAILURE(sellOfflineThroughAPowerCut());
    ASSERT_NO_FATAL_FAILURE(uploadWhenTheLinkIsBack());
    ASSERT_NO_FATAL_FAILURE(reprintAnInvoice());
    EXPECT_TRUE(
        reads(printThePaymentsReport(), {"48,720.00", "132.83", "94.50", "411.01", "38.00", "49,396.34"}));
    EXPECT_TRUE(reads(exportTheSales(), {",48720.0000,", ",132.8300,"}));
    program.choose("alt+s", "s");
    program.press("Return");
    EXPECT_EQ(program.waitForExit(), 0);

    EXPECT_THAT(ticketTotals, ElementsAre(48720_dec, 132.83_dec, 94.50_dec, 411.01_dec, 38_dec));
    const Decimal takings = std::accumulate(ticketTotals.begin(), ticketTotals.end(), Decimal());
    EXPECT_EQ(local("SELECT decimal_sum(total) FROM cot1").decimal(), takings);
    EXPECT_EQ(local("SELECT decimal_sum(importe) FROM cxc").decimal(), takings);
    const QString ofThisTill = " JOIN cot_a USING (ncot1) JOIN cajas ON caja = descrip";
    EXPECT_EQ(remote("SELECT sum(total) FROM cot1" + ofThisTill), takings);
    EXPECT_EQ(remote("SELECT sum(importe) FROM cxc" + ofThisTill), takings);
    EXPECT_EQ(remote("SELECT sum(t) FROM (SELECT round(sum(totalprod + ivaprod), 2) AS t FROM datcot1"
                     + ofThisTill + " GROUP BY ncot1) AS sales"),
              takings);
}

} // namespace
} // namespace dolvex
