#include "figures.h"
#include "large_shop.h"
#include "support/desktop_test.h"
#include "support/frames.h"
#include "support/shop.h"
#include "ui/sales/sale_form.h"

#include <QScreen>
#include <QTableView>

namespace dolvex {
namespace {

constexpr int linesOfATicket = 200;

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

    /// From the key until what it does is done and painted.
    virtual double timeOf(const QString& keys)
    {
        return millisecondsOf([&] { user.type(keys); });
    }

    /// Once in a while, that the screen shows what was painted.
    virtual void checkScreen(const Form&) {}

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
                checkScreen(form);
                user.type("\x1b");
                user.press(Qt::CTRL | Qt::Key_N);
            }
            const int nprod = 11 + line * 7919 % (products - 10);
            user.type(QString::number(firstMadeUpCode + nprod) + '\n');
            grid.paints = 0;
            times.push_back(timeOf("\n"));
            EXPECT_GT(grid.paints, 0);
            EXPECT_EQ(station.areas.use("datcot1").get("claveprod"), nprod);
        }
        user.type("\x1b");
        user.press(Qt::CTRL | Qt::Key_K);
        return times;
    }

    QString firstShown() const
    {
        const auto* rows = desktop.activeForm()->findChild<QTableView*>();
        return rows->model()->index(0, 0).data().toString() + rows->model()->index(0, 1).data().toString();
    }

    /// Each key typed into the price list's search, until the rows that it finds are painted.
    std::vector<double> searchThePriceList()
    {
        addProducts(station.fendro(), 11, 100'000);
        addHistory(station.fendro(), 200'000);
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
                    const QString before = firstShown();
                    times.push_back(timeOf(key));
                    // A key that finds the same rows, as each of "%PIÑ" after "%PI", paints none of them.
                    EXPECT_TRUE(firstShown() == before || grid.paints > 0) << search.toStdString();
                }
                user.press(Qt::SHIFT | Qt::Key_Home); // the next key replaces the text
            }
        }
        EXPECT_EQ(station.areas.use("cBusProd").get("descrip").text().left(9), "Zrtículo ");
        checkScreen(*desktop.activeForm());
        return times;
    }
};

/// The same on an X server, as a till without a window manager shows it: the window fills the screen, and the
/// time runs until the server holds the pixels that were painted.
class SellingOnTheScreen : public Selling {
protected:
    SellingOnTheScreen() { desktop.window().setGeometry(desktop.window().screen()->geometry()); }

    double timeOf(const QString& keys) override
    {
        return millisecondsOf([&] {
            user.type(keys);
            waitForXServer();
        });
    }

    void checkScreen(const Form& form) override
    {
        for (const QTableView* view : form.findChildren<QTableView*>()) {
            QWidget& rows = *view->viewport();
            if (!rows.isVisible())
                continue;
            // Left of the code entry, which stands at the grid's right.
            const QRect beside(0, 0, rows.width() / 3, rows.height());
            const QPoint place = rows.mapTo(rows.window(), beside.topLeft());
            const QImage shown = rows.screen()
                                     ->grabWindow(rows.window()->winId(), place.x(), place.y(),
                                                  beside.width(), beside.height())
                                     .toImage()
                                     .convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(shown, rows.grab(beside).toImage().convertToFormat(QImage::Format_RGB32));
        }
    }
};

TEST_F(Selling, scan)
{
    addProducts(station.fendro(), 11, 100);
    const double smallShop = median(sellTickets(3, 100));
    addProducts(station.fendro(), 101, 100'000);
    addHistory(station.fendro(), 200'000);
    const std::vector<double> largeShop = sellTickets(5, 100'000);

    // The same ticket's first lines against its last: what an item costs must not grow with the sale.
    std::vector<double> firstLines;
    std::vector<double> lastLines;
    for (size_t scan = 0; scan < largeShop.size(); ++scan) {
        const size_t line = scan % linesOfATicket;
        if (line < 50)
            firstLines.push_back(largeShop[scan]);
        else if (line >= linesOfATicket - 50)
            lastLines.push_back(largeShop[scan]);
    }

    reportFigure("scan_p99_ms", percentile(largeShop, 99), 16);
    reportFigure("scan_median_ms", median(largeShop), 16);
    reportFigure("scan_growth", median(largeShop) / smallShop, 1.3);
    reportFigure("scan_line_growth", median(lastLines) / median(firstLines), 1.1);
}

TEST_F(SellingOnTheScreen, scan)
{
    addProducts(station.fendro(), 11, 100'000);
    addHistory(station.fendro(), 200'000);
    const std::vector<double> times = sellTickets(5, 100'000);
    reportFigure("scan_screen_p99_ms", percentile(times, 99), 16);
    reportFigure("scan_screen_median_ms", median(times), 16);
}

TEST_F(Selling, search)
{
    reportFigure("search_p99_ms", percentile(searchThePriceList(), 99), 16);
}

TEST_F(SellingOnTheScreen, search)
{
    reportFigure("search_screen_p99_ms", percentile(searchThePriceList(), 99), 16);
}

} // namespace
} // namespace dolvex
