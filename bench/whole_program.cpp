#include "crm/stations.h"
#include "figures.h"
#include "large_shop.h"
#include "platform/system/files.h"
#include "station/schemas.h"
#include "support/database.h"
#include "support/real_program.h"

namespace dolvex {
namespace {

constexpr int products = 100'000;

/// The real binary in a large shop, on a day whose download is done. It uploads and prints every sale.
class WholeProgram : public testing::Test {
protected:
    WholeProgram()
    {
        program.start();
        program.type("caja\n3003\n\nMatutino\n" + scanOf(1));
        EXPECT_TRUE(eventually([this] { return lastLine() == 1; }));
        program.kill();
        fendro.execute("UPDATE cfg SET limprime = 1");
        addProducts(fendro, 22, products);
        addHistory(fendro, 200'000);
    }

    static QString scanOf(int nprod)
    {
        return QString::number(nprod < 22 ? nprod : firstMadeUpCode + nprod) + "\n\n";
    }
    qint64 lastLine() { return fendro.scalar("SELECT max(recno) FROM datcot1").integer(); }

    void startAndScan()
    {
        const qint64 before = lastLine();
        program.start();
        program.type("caja\n3003\n" + scanOf(1), 0);
        EXPECT_TRUE(eventually([&] { return lastLine() > before; }));
    }

    /// Three lines each, from all over the catalogue.
    void sellUpTo(int sales)
    {
        while (m_sold < sales) {
            QString scans;
            for (int line = 0; line < 3; ++line)
                scans += scanOf(22 + (3 * m_sold + line) * 7919 % (products - 22));
            program.type(scans + '\x1b', 0);
            program.press("alt+i");
            ++m_sold;
        }
        EXPECT_TRUE(eventually(
            [&] { return crm.run("SELECT 1 FROM cot1 WHERE learth = '1'").size() == size_t(sales); }));
    }

    crm::WebCrm crm{databaseServer()};
    QTemporaryDir home;
    Container fendro{resolvePath(crm::installPointOfSale(crm, home.path()).dataFolder(), "fendro.DBC"),
                     fendroSchema()};
    RealProgram program{home.path()};

private:
    int m_sold = 0;
};

/// More than is asked: the time includes xdotool's own, and a first scan, which proves that the form is
/// there.
TEST_F(WholeProgram, start)
{
    std::vector<double> times;
    for (int run = 0; run < 7; ++run) {
        times.push_back(millisecondsOf([this] { startAndScan(); }));
        program.kill();
    }
    reportFigure("start_ms", median(times), 500);
}

TEST_F(WholeProgram, rss)
{
    startAndScan();
    sellUpTo(100);
    const double early = program.residentMegabytes();
    for (int sales = 200; sales <= 5000 && !HasFailure(); sales += 100)
        sellUpTo(sales);
    reportFigure("rss_mb", program.residentMegabytes(), 150);
    reportFigure("rss_growth", program.residentMegabytes() / early, 1.1);
}

} // namespace
} // namespace dolvex
