/*
 * Tests a grid over the sale lines: moving, scrolling, editing, adding, deleting and summing. The
 * fixture fills the table through otherStation before it shows the form, and the tests then
 * compare the page of rows on view with the table's current record, which scrolling alone must not
 * move. An edit passes its column's rule before the form stores it, and stored values are read
 * back through otherStation. The scroll bar is also tested without a form, by comparing its pixels
 * with those of Qt's own.
 */
#include "sales_form.h"
#include "support/sql_effort.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/grid_view.h"

#include <QCoreApplication>
#include <QScreen>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

namespace dolvex {
namespace {

/// The sale lines, each of whose quantities can be edited.
class LinesForm : public kzform {
public:
    // The column callbacks capture this, so they must not outlive the form. The layout puts both
    // controls under body(), which then owns them; grid and print are plain pointers to them.
    explicit LinesForm(Context& context)
        : kzform(context, "Partidas", {"datcot1"})
        , grid(new kzgrid(
              context, "datcot1",
              {{.field = "descprod"},
               {.field = "cantprod",
                .mask = u"9,999.99",
                .readOnly = false,
                .onEdited = [this] { return edited(); }},
               {.header = "Doble", .value = [](const Row& line) { return 2 * line["cantprod"].decimal(); }},
               {.field = "lote", .readOnly = false}}))
    {
        ctoolbar = true;
        auto* layout = new QVBoxLayout(body());
        layout->addWidget(grid);
        layout->addWidget(print);
    }

    kzgrid* const grid;
    kzcmdbutton* const print = new kzcmdbutton(context(), "&Imprimir", [this] { ++printed; });
    int edits = 0;
    int printed = 0;

private:
    /// Takes back more than 5,000.
    bool edited()
    {
        // Counted before the check, so a refused edit counts as well.
        ++edits;
        Table& lines = station().areas.use("datcot1");
        if (lines.get("cantprod").decimal() <= 5000)
            return true;
        // The buffer already holds the refused number. With 6000 typed over a stored 1, this puts
        // the 1 back, so that a later save has nothing of the edit to write. The false returned
        // below is what keeps the user on the cell.
        lines.set("cantprod", lines.storedValue("cantprod"));
        desktop().tell("Hasta 5,000.", "");
        return false;
    }
};

class Grid : public WithSales {
protected:
    /// Lines "L1", "L2", ..., three to a sale.
    LinesForm& showLines(int count)
    {
        otherStation.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT ?) "
            "INSERT INTO datcot1 (numcot1, descprod, cantprod) SELECT (i + 2) / 3, 'L' || i, i FROM n",
            {count});
        LinesForm& form = show<LinesForm>();
        grid = form.grid;
        return form;
    }

    // The same work area that the grid moves, so its recno is the grid's current record, and
    // moving it here needs a Refresh before the grid shows it.
    Table& lines() { return station.areas.use("datcot1"); }
    QString cell(int row, int column) const { return grid->page().index(row, column).data().toString(); }
    QString lastOnPage() const { return cell(grid->page().rowCount() - 1, 0); }
    // The row counts from the top of the page on view, not from the start of the table.
    void clickCell(int row, int column)
    {
        auto* view = grid->findChild<QTableView*>();
        user.click(view->viewport(), view->visualRect(grid->page().index(row, column)).center());
    }

    kzgrid* grid = nullptr;
};

TEST_F(Grid, OverTwoHundredThousandRowsItOpensAndJumpsWithoutReadingThem)
{
    lines().setOrder("numcot1");
    const SqlEffort effort(station.fendro());
    showLines(200'000);
    EXPECT_EQ(cell(0, 0), "L1");

    user.press(Qt::CTRL | Qt::Key_End);
    EXPECT_EQ(lastOnPage(), "L200000");
    EXPECT_EQ(grid->page().currentRow(), grid->page().rowCount() - 1);

    lines().seek(30'000);
    user.run([&] { grid->Refresh(); });
    EXPECT_EQ(cell(grid->page().currentRow(), 0), "L89998");
    // The limit is half the number of rows, so a single pass over the whole table would break it.
    EXPECT_LT(effort.steps(), 100'000);
}

TEST_F(Grid, KeysAndClicksMoveTheTableAndTheScrollBarDoesNot)
{
    showLines(2000);
    const int rows = grid->page().rowCount();
    // Up on the first row does nothing. Page Down then goes from record 1 to rows + 1 and Down to
    // rows + 2, which leaves L(rows + 1) at the top.
    user.press(Qt::Key_Up);
    user.press(Qt::Key_PageDown);
    user.press(Qt::Key_Down);
    EXPECT_EQ(lines().recno(), rows + 2);
    EXPECT_EQ(cell(0, 0), QString("L%1").arg(rows + 1));

    auto* bar = grid->findChild<QScrollBar*>({}, Qt::FindDirectChildrenOnly);
    // A click near the bar's upper end scrolls back by one row. The drag that follows takes the
    // handle to the lower end, and the current record stays at rows + 2 through both.
    user.click(bar, QPoint(bar->width() / 2, 5));
    EXPECT_EQ(cell(0, 0), QString("L%1").arg(rows));
    user.drag(bar, {bar->width() / 2, bar->width() + 12}, {bar->width() / 2, bar->height()});
    EXPECT_EQ(lastOnPage(), "L2000");
    EXPECT_EQ(lines().recno(), rows + 2);

    // The last page ends with L2000 at index rows - 1, so index rows - 2 is L1999. Page Down from
    // there has one row left and stops on it.
    clickCell(rows - 2, 0);
    EXPECT_EQ(lines().recno(), 1999);
    EXPECT_EQ(lastOnPage(), "L2000");
    user.press(Qt::Key_PageDown);
    EXPECT_EQ(lines().recno(), 2000);
}

TEST_F(Grid, ACellIsEditedByTypingIntoIt)
{
    const LinesForm& form = showLines(3);
    // The first column is read-only and ignores the key.
    user.type("x");
    user.press(Qt::Key_Right);
    // The mask has two decimals and the third is dropped, not rounded: 1234.56 is stored, where
    // rounding would give 1234.57.
    user.type("1234.567");
    user.press(Qt::Key_Down);
    user.type("8\x1b");
    user.press(Qt::Key_Down);
    user.type("9");
    clickCell(1, 1);
    user.type("5");
    user.press(Qt::CTRL | Qt::Key_G);

    EXPECT_EQ(otherStation.scalar("SELECT group_concat(descprod || '=' || cantprod) FROM datcot1"),
              "L1=1234.56,L2=5,L3=9");
    EXPECT_EQ(std::pair(cell(0, 1), cell(1, 2)), std::pair(QString("1,234.56"), QString("10")));
    // The three are 1234.56, 9 and 5. The 8 given up with Esc never reaches the column's rule.
    EXPECT_EQ(form.edits, 3);
}

/// A column's rule that takes an edit back keeps the user on the cell, whichever way the form is to store the
/// edit or to close, or a button's key or click to go on, and what it took back is not stored.
TEST_F(Grid, AnEditThatItsColumnTakesBackKeepsTheUserOnTheCell)
{
    LinesForm& form = showLines(3);
    user.press(Qt::Key_Right);
    // Each way starts from the state the one before must have left: the form open, the quantity of
    // L1 current and its value back at 1. That is why the answer and the open form are asserted,
    // which ends the test at the first failure.
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"Ctrl+K", [&] { user.press(Qt::CTRL | Qt::Key_K); }},
        {"the close box", [&] { user.run([&] { form.close(); }); }},
        {"the program", [&] { user.run([&] { form.Release(); }); }},
        {"Ctrl+G", [&] { user.press(Qt::CTRL | Qt::Key_G); }},
        {"the button's key", [&] { user.press(Qt::ALT | Qt::Key_I); }},
        {"a click on the button", [&] { user.click(form.print); }},
    };
    const QString lines = "SELECT group_concat(descprod || '=' || cantprod) FROM datcot1";
    for (const auto& [way, leave] : ways) {
        SCOPED_TRACE(way);
        user.type("6000");
        leave();
        ASSERT_TRUE(user.answers("Hasta 5,000."));
        ASSERT_TRUE(form.isOpen());
        EXPECT_TRUE(grid->findChild<QTableView*>()->hasFocus());
        EXPECT_EQ(grid->currentColumn(), 1);
        EXPECT_EQ(cell(0, 1), "1.00");
        EXPECT_EQ(otherStation.scalar(lines), "L1=1,L2=2,L3=3");
        EXPECT_EQ(form.printed, 0);
    }
    // A value the rule accepts shows that the same key does close the form and store the edit.
    user.type("60");
    user.press(Qt::CTRL | Qt::Key_K);
    EXPECT_FALSE(form.isOpen());
    EXPECT_EQ(otherStation.scalar(lines), "L1=60,L2=2,L3=3");
}

/// On a Spanish keyboard a dead key and the letter after it reach the grid composed, past the keys.
TEST_F(Grid, ATextCellStartedByADeadKeyKeepsItsAccentWhereANumberTakesNone)
{
    showLines(3);
    user.compose("É"); // a read-only cell
    user.press(Qt::Key_Right);
    user.compose("é");
    user.type("7\n");
    user.press(Qt::Key_Right);
    user.press(Qt::Key_Right);
    user.compose("É");
    user.type("L\n");
    // Enter has moved on to the lot of L2. The first letter opens the cell for editing and the
    // second must be added to it, not replace it.
    user.compose("Ñ");
    user.compose("Ü");
    user.press(Qt::Key_Down);
    user.press(Qt::CTRL | Qt::Key_G);

    EXPECT_EQ(otherStation.scalar("SELECT group_concat(descprod || '=' || cantprod || lote) FROM datcot1"),
              "L1=7ÉL,L2=2ÑÜ,L3=3");
}

TEST_F(Grid, ShowsANewRowAndClosesTheGapOfADeletedOne)
{
    // Without the question, Ctrl+E deletes at once.
    station.settings.cfg_preguntarantesdeeliminar = false;
    showLines(3);
    user.press(Qt::CTRL | Qt::Key_N);
    EXPECT_EQ(std::pair(grid->page().rowCount(), grid->page().currentRow()), std::pair(4, 3));

    clickCell(0, 0);
    user.press(Qt::CTRL | Qt::Key_E);
    EXPECT_EQ(std::pair(cell(0, 0), grid->page().currentRow()), std::pair(QString("L2"), 0));

    // No quantity is over 50, so the keys below act on a page without rows.
    lines().setFilter({"cantprod > 50"});
    user.press(Qt::Key_Home);
    user.press(Qt::Key_Down);
    EXPECT_EQ(grid->page().rowCount(), 0);
}

TEST_F(Grid, TheHighlightIsTheFormsToSet)
{
    showLines(3);
    EXPECT_EQ(grid->anRecnoGrid, 1);
    user.press(Qt::Key_Down);
    EXPECT_EQ(grid->anRecnoGrid, 0);

    // A move resets anRecnoGrid to 0, as seen above, so the form has to set it again after each
    // move. The callback runs late enough for its value to stay, also when the focus goes to the
    // toolbar.
    grid->afterRowColChange = [&] { grid->anRecnoGrid = lines().recno(); };
    user.press(Qt::Key_Down);
    user.click(widget("oToolExplora.Kztextbox1"));
    EXPECT_EQ(std::pair(grid->anRecnoGrid, grid->alDejandoGrid), std::pair(qint64{3}, true));
}

TEST_F(Grid, SumsTheRowsOfTheCurrentKeyWithTheirBufferedValues)
{
    showLines(9);
    const auto sum = [&] {
        grid->Refresh();
        return grid->nColumnSum;
    };
    // With no field to sum, Refresh leaves the number it finds.
    grid->nColumnSum = 99;
    EXPECT_EQ(sum(), 99);
    grid->cFieldToSum = "CANTPROD";
    EXPECT_EQ(sum(), 0) << "there is no order";

    lines().setOrder("numcot1");
    lines().go(5);
    lines().set("cantprod", 0.5_dec);
    EXPECT_EQ(sum(), 10.5_dec);
    lines().setFilter({"descprod <> 'L6'"});
    EXPECT_EQ(sum(), 4.5_dec);
    EXPECT_TRUE(lines().hasChanges());

    station.areas.openCursor("cAll", "SELECT cantprod FROM datcot1");
    kzgridcxc whole(context, "cAll");
    whole.cFieldToSum = "cantprod";
    whole.Refresh();
    EXPECT_EQ(whole.nColumnSum, 45);
}

/// A grid's scroll bar paints only where its handle moves, and in bands. On the screen it looks as Qt's own
/// at each place, whether it goes there in a small step, a long jump or onto an end.
TEST(GridScrollBar, LooksAsQtsOwnWhereverItIsPlaced)
{
    QWidget window;
    auto* bar = new GridScrollBar;
    auto* qts = new QScrollBar(Qt::Vertical);
    for (QScrollBar* each : {static_cast<QScrollBar*>(bar), qts})
        each->setParent(&window);
    bar->setGeometry(16, 0, 16, 600); // away from the pointer, which is at the corner
    qts->setGeometry(32, 0, 16, 600);
    window.resize(48, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Takes the pixels from the screen. Rendering the widget afresh would paint all of it and hide
    // a band that was left out.
    const auto shown = [&window](const QScrollBar& which) {
        return window.screen()->grabWindow(window.winId(), which.x(), 0, 16, 600).toImage();
    };

    // The bars are not reset between places, so each is painted over the one before and the order
    // of the list matters: 120 to 0 is a jump onto an end, 10 to 11 a small step.
    struct Place {
        int maximum, pageStep, value;
    };
    // Steps, jumps and ends; the last handle is larger than the one before, at either side of it.
    for (const Place& place : {Place{0, 40, 0}, Place{10, 40, 10}, Place{11, 40, 11}, Place{200, 40, 200},
                               Place{201, 40, 120}, Place{201, 40, 0}, Place{201, 23, 3}, Place{201, 23, 201},
                               Place{200, 23, 100}, Place{200, 60, 100}}) {
        bar->place(place.maximum, place.pageStep, place.value);
        qts->setRange(0, place.maximum);
        qts->setPageStep(place.pageStep);
        qts->setValue(place.value);
        // Repaints are posted, not done at once. The second call delivers the update requests that
        // arose during the first.
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        EXPECT_EQ(shown(*bar), shown(*qts)) << place.maximum << " " << place.pageStep << " " << place.value;
    }
}

} // namespace
} // namespace dolvex
