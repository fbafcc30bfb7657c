/*
 * Drives the sale form as a cashier with a scanner and a keyboard would, and compares the grid,
 * the stored rows and the messages. The Capture tests type codes and quantities into the entry
 * that opens over the grid, in bursts that hold several scans, and check what becomes a line, what
 * is refused and how little is repainted. The LineEdits tests change the cells of lines already
 * stored, under the rights set in station.user before the sale is opened. The order of keys
 * matters throughout: Enter moves from code to quantity and stores the line, and Escape leaves the
 * entry.
 */
#include "till_test.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPaintEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTabBar>

#include <ranges>

namespace dolvex {
namespace {

using Capture = TillTest;
using LineEdits = TillTest;

// Positions of the grid's columns from the fourth on, counted from 0: UnitPrice is 4 and Series is
// 8. The enum is unscoped so that its names pass as the int columns of clickCell and column.
enum Column { Quantity = 3, UnitPrice, Charge, Discount, Total, Series };

TEST_F(Capture, ScansInOneBurstAllBecomeStoredLinesOfANewSale)
{
    open();
    // One burst holds a barcode with quantity 2, empty Enters, an unknown code, 500 apostrophes
    // that must not upset a query, a code with the quantity left empty, which counts as 1, and
    // product 1 again with .5. The unknown codes leave no line, and the repeated product gets a
    // line of its own.
    user.type("7501000000012\n2\n\n\nNO-EXISTE\n\n" + QString(500, '\'') + "\n\nDET-100\n\n1\n.5\n\x1b");

    EXPECT_EQ(storedLines(), "1 2|3 1|1 0.5");
    EXPECT_EQ(
        stored(
            "SELECT fcot1, hcotiza, srh, nsucursal, turno, empresa, desc_m, subtotal, iva, total FROM cot1"),
        "2024.03.15 10:30:00 María 1 Matutino PUBLICO EN GENERAL Pesos 130 20.8 150.8");
    // At 23.20 each, 2 and 0.5 pieces of product 1 make 46.40 and 11.60. With 92.80 the total is
    // 150.80, of which 130 is the subtotal and 20.80 the tax.
    EXPECT_THAT(column(Total), ElementsAre("46.40", "92.80", "11.60"));
    EXPECT_EQ(shownTotal(), "$150.80");
    EXPECT_EQ(cell(1, 0, Qt::BackgroundRole), QColor(255, 255, 204));

    user.press(Qt::ALT | Qt::Key_Q);
    user.press(Qt::Key_Return); // a deletion is not the default answer
    EXPECT_EQ(storedLines(), "1 2|3 1|1 0.5");
    EXPECT_EQ(lines().page().currentRow(), 0) << "an addition stops at the first line of its product";
    user.press(Qt::ALT | Qt::Key_Q);
    EXPECT_TRUE(user.answers("1-Piña gaseosa 600 ml", Answer::Yes));
    EXPECT_EQ(storedLines(), "3 1|1 0.5");
    EXPECT_EQ(stored("SELECT total FROM cot1"), "104.4");
}

/// Where each widget under a form has been painted since it was made.
class Paints final : public QObject {
public:
    explicit Paints(QWidget& form)
    {
        // The search goes down through all levels but does not include the form itself, and
        // widgets made after this point are not watched. A Paints must therefore be made just
        // before the action it is to measure.
        for (QWidget* widget : form.findChildren<QWidget*>())
            widget->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Regions are joined over several paint events and kept in each widget's own coordinates.
        // Returning false afterwards lets the widget paint as usual.
        if (event->type() == QEvent::Paint) {
            painted[static_cast<QWidget*>(watched)] += static_cast<QPaintEvent*>(event)->region();
            ++times[static_cast<QWidget*>(watched)];
        }
        return false;
    }

    std::map<QWidget*, QRegion> painted;
    std::map<QWidget*, int> times;
};

QImage onScreen(const QWidget& widget, const QRect& part)
{
    // Takes the pixels the screen shows at this moment, including whatever lies over the widget.
    // The part is given in the widget's coordinates and has to be moved into those of its window
    // first.
    const QPoint place = widget.mapTo(widget.window(), part.topLeft());
    return widget.screen()
        ->grabWindow(widget.window()->winId(), place.x(), place.y(), part.width(), part.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage rendered(QWidget& widget, const QRect& part)
{
    // Paints the part anew, whatever the screen shows. Both images are brought to the same format
    // because the comparison would otherwise fail on the format alone.
    return widget.grab(part).toImage().convertToFormat(QImage::Format_RGB32);
}

/// A scan on a full grid moves its rows up on the screen as they are, and paints only the new line, the line
/// that loses the highlight, the amounts that changed and the scroll bar's handle, in one go: the sale form
/// is painted neither as the code entry closes nor as it opens. The screen then shows what painting it
/// all would.
TEST_F(Capture, OneMoreLineOnAFullGridPaintsItAndTheChangedAmountsAndNotEveryRow)
{
    addArticles(400);
    open();
    Form& form = *desktop.findWindow("frmCotiza");
    QTableView& rows = lines().view();
    const int height = rows.verticalHeader()->defaultSectionSize();
    const int fit = rows.viewport()->height() / height;
    // With fewer than 50 rows, last is at most 101 + 4 × 49 = 297, which stays within the 400
    // articles added.
    ASSERT_LT(fit, 50);
    const int last = 101 + 4 * fit; // so that the scroll bar's handle is a small part of it
    for (int product = 101; product < last; ++product)
        user.type(QString::number(product) + "\n\n");

    // Made only after the grid is full, so that it records the one scan that follows and none of
    // the scans that filled the grid.
    const Paints paints(*desktop.window().centralWidget());
    user.type(QString::number(last) + "\n\n");
    // The page holds the rows in view, and the newest line must be the lowest of them.
    ASSERT_EQ(lines().page().index(fit - 1, 0).data().toString(), QString::number(last));

    // The code entry opens again over the grid, and what it covered is painted again as well.
    const Form& entry = *desktop.activeForm();
    // The entry's position is relative to its parent and is translated into the viewport, the
    // coordinates in which the painted region was recorded.
    const QRect covered(rows.viewport()->mapFrom(entry.parentWidget(), entry.pos()), entry.size());
    const QRegion painted = paints.painted.at(rows.viewport()) - covered;
    // Counts the row bands that the painted region touches. A repaint of the whole grid would
    // touch all of them and give fit instead of at most 3.
    const int paintedRows = static_cast<int>(std::ranges::count_if(std::views::iota(0, fit), [&](int row) {
        return painted.intersects(QRect(0, row * height, rows.viewport()->width(), height));
    }));
    EXPECT_LE(paintedRows, 3) << "of " << fit;
    const auto box = [&form](const QString& tip) {
        const auto boxes = form.findChildren<QLineEdit*>();
        return *std::ranges::find(boxes, tip, &QWidget::toolTip);
    };
    EXPECT_TRUE(paints.painted.contains(box("Importe Total")));
    EXPECT_FALSE(paints.painted.contains(box("Nombre del Cliente")));
    const auto labels = form.findChildren<QLabel*>();
    EXPECT_FALSE(paints.painted.contains(*std::ranges::find(labels, "F2", &QLabel::text)));
    EXPECT_FALSE(paints.times.contains(&form))
        << "the frame of the sale form, whose title stays pale under the code entry";

    QScrollBar& bar = *lines().findChild<QScrollBar*>();
    const QRect overBar(bar.mapFrom(entry.parentWidget(), entry.pos()), entry.size());
    EXPECT_LT((paints.painted.at(&bar) - overBar).boundingRect().height(), bar.height() / 3);

    // The screen can be compared only where the entry does not cover it: the strip to the left of
    // it in the grid, and the part under it in the scroll bar.
    const QRect beside = QRect(QPoint(), rows.viewport()->size()) & QRect(0, 0, covered.left(), INT_MAX);
    EXPECT_EQ(onScreen(*rows.viewport(), beside), rendered(*rows.viewport(), beside));
    const QRect below = bar.rect() & QRect(0, overBar.bottom() + 1, bar.width(), bar.height());
    EXPECT_EQ(onScreen(bar, below), rendered(bar, below));
}

/// The first lines of a sale paint their rows, and not the empty grid under them.
TEST_F(Capture, TheFirstLinesPaintTheirRowsAndNotTheEmptyGridUnderThem)
{
    open();
    QTableView& rows = lines().view();
    const int height = rows.verticalHeader()->defaultSectionSize();
    for (const int line : {1, 2, 3}) {
        // A new recorder for each scan, since regions add up and the rows of the scan before would
        // count as well.
        Paints paints(*desktop.window().centralWidget());
        user.type("7501000000012\n\n");
        ASSERT_EQ(lines().page().rowCount(), line);
        const Form& entry = *desktop.activeForm();
        const QRect covered(rows.viewport()->mapFrom(entry.parentWidget(), entry.pos()), entry.size());
        const QRegion painted = paints.painted[rows.viewport()] - covered;
        const int width = rows.viewport()->width();
        EXPECT_TRUE(painted.intersects(QRect(0, (line - 1) * height, width, height))) << line;
        // For the second line this is everything from 2 × height downwards: the band above it had
        // to be painted, the empty rows must not be.
        EXPECT_FALSE(painted.intersects(QRect(0, line * height, width, rows.viewport()->height()))) << line;
    }
}

TEST_F(Capture, NothingButANumberPassesForAQuantity)
{
    open();
    // Code 1 is taken and the entry now waits for its quantity, where a scanner may fire the next
    // barcode or a letter O may pass for a zero.
    user.type("1\n");
    for (const char* typed : {"7501000000029\n", "750123\n", "1O\n"}) {
        user.type(typed);
        EXPECT_EQ(notice(), "El número no es válido.") << typed;
    }
    // A click back to the code must not store the line with the refused quantity either.
    user.click(withTip("Escriba el código"));
    EXPECT_EQ(storedLines(), "");
    user.type("3\n\x1b");

    clickCell(0, Quantity);
    // The same barcode typed into the quantity cell of a stored line leaves its 3 as it was.
    user.type("7501000000029\n\n");
    user.type("\x1b");
    EXPECT_EQ(storedLines(), "1 3");
}

TEST_F(Capture, AScanDoesNotDismissARefusalAndIsTakenAfterIt)
{
    open();
    user.type("8\n\n");
    // These scans arrive while the refusal of product 8 is still open. They wait, and go on after
    // the answer: AGU-150 is stored as product 2, product 9 is refused for its missing price, and
    // 4 of product 1 follow.
    user.type("AGU-150\n\n9\n\n1\n4\n");
    EXPECT_TRUE(user.answers("NO vigente"));
    EXPECT_TRUE(user.answers("no tiene asignado un precio"));
    EXPECT_EQ(storedLines(), "2 1|1 4");

    user.type("8\n\n");
    user.type("\n"); // a cashier who has seen it
    EXPECT_EQ(user.message(), "");
}

TEST_F(Capture, AScanDoesNotAnswerAQuestionButASingleLetterDoes)
{
    sell({"1", "2"});
    user.press(Qt::ALT | Qt::Key_Q);
    // The code begins with the letter that would answer yes. As part of a scan it answers nothing,
    // while the lone letter further down deletes the line.
    user.type("SER-ENT\n\n");
    EXPECT_TRUE(user.answers("¿Desea eliminar la partida?", Answer::No));
    EXPECT_EQ(activeCaption(), "Punto de Venta");

    user.press(Qt::ALT | Qt::Key_Q);
    user.type("s");
    EXPECT_EQ(storedLines(), "1 1");
}

TEST_F(Capture, AnItemThatMeetsALockedContainerIsStoredOnRetry)
{
    open();
    // Takes SQLite's write lock on another connection, so that storing the line fails until the
    // COMMIT. The retry then stores it with the quantity already typed.
    otherStation.execute("BEGIN IMMEDIATE");
    user.type("1\n2\n");
    otherStation.execute("COMMIT");
    EXPECT_TRUE(user.answers("", Answer::Retry));
    user.type("2\n\n");
    EXPECT_EQ(storedLines(), "1 2|2 1");
}

TEST_F(Capture, TheCurrencyIsAskedOncePerSaleAlsoBeforeAProductItOpensWith)
{
    station.settings.cfg_preguntarxmoneda = true;
    open({.sCveProd = 6});
    // The question cannot be passed by with the key that closes a form.
    user.press(Qt::CTRL | Qt::Key_K);
    ASSERT_EQ(activeCaption(), "Selección de Moneda");
    user.press(Qt::Key_Down);
    user.type("\n1\n37\n\x1b");
    user.press(Qt::CTRL | Qt::Key_N);
    user.type("\n6\n\n");
    // In dollars at 18.5, product 6 costs 11.60, and 37 pieces of product 1 at 23.20 pesos are
    // 858.40 / 18.5 = 46.40, together 58. In pesos product 6 alone is 11.60 × 18.5 = 214.60.
    EXPECT_EQ(stored("SELECT nmoneda, desc_mb, desc_m, valor_mc, lcon_m, total FROM cot1"),
              "2 Pesos Dólares 18.5 1 58|1 Pesos Pesos 1 0 214.6");
}

TEST_F(LineEdits, ACashierWithoutRightsChangesOnlyQuantitySeriesAndBatch)
{
    sell({"1", "5"});
    for (const int column : {UnitPrice, Charge, Discount, Quantity}) {
        clickCell(0, column);
        user.type("3");
    }
    clickCell(1, Quantity);
    user.type("3\n");
    clickCell(1, Series);
    user.type("LV-1\n");
    clickCell(0, UnitPrice, Qt::RightButton);
    EXPECT_FALSE(QApplication::activePopupWidget());
    EXPECT_EQ(stored("SELECT totalprod, series FROM datcot1"), "69.6 |749.000052 LV-1");
    EXPECT_EQ(shownTotal(), "$818.60");
}

TEST_F(LineEdits, NoWayOfLeavingACellGetsPastItsRule)
{
    station.user.sys_lvajust = 2;
    station.user.sys_nmaxdesc = 10;
    sell({"1"});
    auto* tabs = desktop.activeForm()->findChild<QTabBar*>();
    const Guard::Step ways[] = {
        [this] { user.type("\n"); },
        [this] { user.press(Qt::CTRL | Qt::Key_G); },
        [this] { user.click(withTip("Cambio a regresar")); },
        [&] { user.click(tabs, tabs->tabRect(1).center()); },
        [this] { user.press(Qt::CTRL | Qt::Key_K); },
    };
    // A discount of 50 is above the limit of 10 whichever way the cell is left. The form has to
    // survive each way, since the next one uses the same tab bar.
    for (const Guard::Step& leave : ways) {
        SCOPED_TRACE(&leave - ways);
        user.click(tabs, tabs->tabRect(0).center());
        clickCell(0, Discount);
        user.type("50");
        leave();
        EXPECT_TRUE(user.answers("mayor al permitido"));
        EXPECT_EQ(stored("SELECT porcdesc, totalprod FROM datcot1"), "0 23.2");
    }
}

TEST_F(LineEdits, APriceBelowCostIsWarnedOfWithoutTaxAndKeptOnlyByLevelOne)
{
    // The cost is without tax: at 16 % a price of 110 is 94.83, below a cost of 100.
    otherStation.execute("UPDATE productos SET costo = 100 WHERE nprod = 1");
    station.user.sys_lmodprecio = 1;
    for (const auto& [level, kept] : {std::pair(2, "23.2"), std::pair(1, "110")}) {
        SCOPED_TRACE(level);
        station.user.sys_nivusuario = level;
        sell({"1"});
        clickCell(0, UnitPrice);
        user.type("110\n");
        EXPECT_TRUE(user.answers("inferior al Costo"));
        // Each level sells into a sale of its own and the rows of the first pass remain, so the
        // newest row is the one to read. Level 2 falls back to 23.20, level 1 keeps 110.
        EXPECT_EQ(stored("SELECT precpublico FROM datcot1 WHERE recno = (SELECT max(recno) FROM datcot1)"),
                  kept);
        user.press(Qt::CTRL | Qt::Key_K);
    }
}

TEST_F(LineEdits, ThePriceMenuEntersAListPriceAndLocksTheCellAgain)
{
    station.user.sys_lmodprecio = 2;
    sell({"2", "1"});
    clickCell(1, UnitPrice, Qt::RightButton);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    // The second entry of the menu enters 22.04 in place of 23.20. The 99 typed afterwards must
    // not reach the cell, because a price may come from the menu here but not from the keyboard.
    user.click(menu, menu->actionGeometry(menu->actions().at(1)).center());
    user.type("99");
    EXPECT_THAT(column(UnitPrice), ElementsAre("14.00", "22.04"));
    EXPECT_EQ(stored("SELECT total FROM cot1"), "36.04");
    EXPECT_EQ(station.areas.use("datcot1").get("claveprod"), 1);

    // The line of product 2 is still in the sale when its product disappears, and the menu has no
    // list prices to offer for it.
    otherStation.execute("DELETE FROM productos WHERE nprod = 2");
    clickCell(0, UnitPrice, Qt::RightButton);
    EXPECT_TRUE(user.answers("No se encontró: 2"));
}

} // namespace
} // namespace dolvex
