#include "figures.h"
#include "support/desktop_test.h"
#include "support/shop.h"
#include "ui/sales/sale_form.h"

#include <QTableView>

namespace dolvex {
namespace {

constexpr int linesOfATicket = 200;
constexpr qint64 firstMadeUpCode = 7'502'000'000'000;

/// Counts the paints of a grid's rows, to prove that a measured time includes one.
class PaintCounter final : public QObject {
public:
    explicit PaintCounter(const QWidget& form)
    {
        for (const QTableView* view : form.findChildren<QTableView*>())
            view->viewport()->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }

    int paints = 0;
};

class Selling : public DesktopTest {
protected:
    Selling()
    {
        openShop(station);
        desktop.window().resize(1920, 1080);
    }

    /// In alphabetical order, so that a late letter's first match lies at the far end of the table.
    void addProducts(int first, int last)
    {
        station.fendro().execute(R"(
            WITH RECURSIVE n(i) AS (SELECT ?1 UNION ALL SELECT i + 1 FROM n WHERE i < ?2)
            INSERT INTO productos (nprod, descrip, numparte, codbarras, grupo, marca, nmoneda, porciva, costo,
                                   costoprom, publico, publico6, lactivo1, lactivo6, lvigente)
            SELECT i, char(65 + i / 3847) || 'rtículo de piña ' || i || ' caja con 12 piezas', 'P-' || i, ?3 + i,
                   'Grupo ' || (i % 40), 'Marca ' || (i % 300), 1, 16, '7.35', '7.2', (10 + i % 490) || '.5517', 9,
                   '1', i % 9 = 0, 1 FROM n)",
                                 {first, last, firstMadeUpCode});
    }

    void addHistory(int sales)
    {
        station.fendro().execute(R"(
            WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT ?)
            INSERT INTO cot1 (numcot1, ncot1, fcot1, empresa, total, lcerrada, lcloud)
            SELECT i * 499999993, i, date('2023-01-01', (i / 500) || ' days'), 'PUBLICO EN GENERAL', '69.6', 1, 1
            FROM n)",
                                 {sales});
        station.fendro().execute(
            "INSERT INTO datcot1 (numcot1, descprod, totalprod) SELECT numcot1, "
            "'Piña gaseosa 600 ml', '23.2' FROM cot1, (VALUES (1), (2), (3)) WHERE lcloud");
    }

    /// From the Enter that accepts each code until the line is painted and the dialog is back.
    std::vector<double> sellTickets(int tickets, int products)
    {
        std::vector<double> times;
        user.run([this] { pventa(context); });
        const Form& form = *desktop.findWindow("frmCotiza");
        EXPECT_TRUE(form.isMaximized());
        PaintCounter grid(form);
        for (int line = 0; line < tickets * linesOfATicket; ++line) {
            if (line > 0 && line % linesOfATicket == 0) {
                user.type("\x1b");
                user.press(Qt::CTRL | Qt::Key_N);
            }
            const int nprod = 11 + line * 7919 % (products - 10);
            user.type(QString::number(firstMadeUpCode + nprod) + '\n');
            grid.paints = 0;
            times.push_back(millisecondsOf([this] { user.type("\n"); }));
            EXPECT_GT(grid.paints, 0);
            EXPECT_EQ(station.areas.use("datcot1").get("claveprod"), nprod);
        }
        user.type("\x1b");
        user.press(Qt::CTRL | Qt::Key_K);
        return times;
    }
};

TEST_F(Selling, scan)
{
    addProducts(11, 100);
    const double smallShop = median(sellTickets(3, 100));
    addProducts(101, 100'000);
    addHistory(200'000);
    const std::vector<double> largeShop = sellTickets(5, 100'000);

    reportFigure("scan_p99_ms", percentile(largeShop, 99), 16);
    reportFigure("scan_growth", median(largeShop) / smallShop, 1.3);
}

TEST_F(Selling, search)
{
    addProducts(11, 100'000);
    addHistory(200'000);
    user.run([this] { pventa(context); });
    user.type("\x1b");
    user.press(Qt::ALT | Qt::Key_E);
    PaintCounter grid(*desktop.activeForm());

    QStringList searches{"%", "%PIÑA 9999", "%AMOXICILINA", "%CAJA%X", "ZRTÍCULO DE", "_R", "%77%7"};
    for (char letter = 'A'; letter <= 'Z'; ++letter)
        searches.append(QChar(letter));

    std::vector<double> times;
    for (int round = 0; round < 5; ++round) {
        for (const QString& search : std::as_const(searches)) {
            for (const QChar key : search) {
                grid.paints = 0;
                times.push_back(millisecondsOf([&] { user.type(key); }));
                EXPECT_GT(grid.paints, 0);
            }
            user.press(Qt::SHIFT | Qt::Key_Home); // the next key replaces the text
        }
    }
    EXPECT_EQ(station.areas.use("cBusProd").get("descrip").text().left(9), "Zrtículo ");
    reportFigure("search_p99_ms", percentile(times, 99), 16);
}

} // namespace
} // namespace dolvex
