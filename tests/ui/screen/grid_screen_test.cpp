/*
 * Compares the pixels that the X server holds for a scrolling grid with a fresh, complete paint of
 * the same grid. The fixture stores 160 distinguishable lines, shows them in a form and keeps
 * pointers to the grid, its row view and its scroll bar. Each test then scrolls by mouse, wheel or
 * keys and calls the comparison, so remains of an earlier position show up as differing pixels.
 * The text of the top row tells whether a step moved the rows at all. Steps build on one another:
 * each starts from the position the previous one left.
 */
#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/grid_view.h"
#include "ui/framework/sales_form.h"

#include <QHeaderView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

namespace dolvex {
namespace {

/// Lines that can all be told apart, those whose number ends in 7 in a colour of their own.
class LinesForm : public kzform {
public:
    explicit LinesForm(Context& context)
        : kzform(context, "Partidas", {"datcot1"})
        , grid(new kzgrid(context, "datcot1",
                          {{.field = "descprod",
                            .background =
                                [](const Row& line) {
                                    return line["cantprod"].text().endsWith('7') ? QColor("khaki") : QColor();
                                }},
                           {.field = "cantprod", .mask = u"9,999"}}))
    {
        (new QVBoxLayout(body()))->addWidget(grid);
    }

    // Built without a parent; adding it to the body's layout gives it one, which then owns it.
    kzgrid* const grid;
};

/// What the X server shows of a grid after each way of scrolling it.
class GridOnTheScreen : public WithSales {
protected:
    GridOnTheScreen()
    {
        station.settings.cfg_preguntarantesdeeliminar = false;
        // The recursion has no end condition of its own: LIMIT stops it at 160. The texts run from
        // L1 to L160 without repeats, which lets the top row's text stand for the scroll position.
        // The lines are stored before the form is shown.
        otherStation.execute(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 160) "
            "INSERT INTO datcot1 (numcot1, descprod, cantprod) SELECT 1, 'L' || i, i FROM n");
        grid = show<LinesForm>().grid;
        view = &grid->view();
        // Only direct children are searched, because the table view inside the grid has scroll
        // bars of its own deeper down.
        bar = grid->findChild<QScrollBar*>({}, Qt::FindDirectChildrenOnly);
    }

    /// The grid as the X server holds it, and as a full paint of its state draws it, but where \a over, a
    /// form in front of it, covers it.
    [[nodiscard]] testing::AssertionResult showsTheTruth(const QWidget* over = nullptr) const
    {
        // The grab takes its offsets relative to the window, not to the grid.
        const QPoint place = grid->mapTo(grid->window(), QPoint());
        QImage shown =
            grid->screen()
                ->grabWindow(grid->window()->winId(), place.x(), place.y(), grid->width(), grid->height())
                .toImage()
                .convertToFormat(QImage::Format_RGB32);
        // Both pictures get the same pixel format, so that a difference in format or alpha cannot
        // count as a difference in what is drawn.
        QImage painted = grid->grab().toImage().convertToFormat(QImage::Format_RGB32);
        // QImage::copy fills whatever lies outside an image instead of failing, so unequal sizes
        // are reported here as a case of their own.
        if (shown.size() != painted.size())
            return testing::AssertionFailure() << "the grab is not the grid's size";
        if (over) {
            // The form's position is relative to its parent, which must be an ancestor of the grid
            // for mapFrom to work. The same rectangle is blackened in both pictures and so
            // compares equal.
            const QRect covered(grid->mapFrom(over->parentWidget(), over->pos()), over->size());
            for (QImage* image : {&shown, &painted})
                QPainter(image).fillRect(covered, Qt::black);
        }
        QStringList wrong;
        // Compared separately so that the failure names what differs; pixels of the grid outside
        // these two parts are not compared.
        for (const QWidget* part : {static_cast<const QWidget*>(view), static_cast<const QWidget*>(bar)}) {
            const QRect place = part->geometry();
            if (shown.copy(place) != painted.copy(place))
                wrong << (part == bar ? "the scroll bar" : "the rows");
        }
        if (!wrong.isEmpty())
            return testing::AssertionFailure()
                   << "the screen differs over " << wrong.join(" and ").toStdString();
        return testing::AssertionSuccess();
    }

    QRect part(QStyle::SubControl which) const
    {
        // QScrollBar keeps its own filling of this option protected, so the bar's state is copied
        // by hand. The result is in the bar's coordinates and holds only until the slider moves,
        // which is why steps ask for it afresh.
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, which, bar);
    }
    QString firstShown() const { return grid->page().index(0, 0).data().toString(); }

    kzgrid* grid = nullptr;
    GridView* view = nullptr;
    QScrollBar* bar = nullptr;
};

TEST_F(GridOnTheScreen, ShowsWhereTheRowsAreAfterEveryWayOfScrolling)
{
    const int rowHeight = view->verticalHeader()->defaultSectionSize();
    // Holds up to a capacity of 39 rows, leaving room to move by pages without meeting both ends.
    ASSERT_GT(160, 4 * view->capacity());
    ASSERT_NE(view->viewport()->height() % rowHeight, 0) << "no strip below the last whole row";
    // A fixed point in the viewport, taken once: later steps use it whichever line has scrolled
    // beneath it.
    const QPoint row = view->visualRect(grid->page().index(2, 0)).center();

    struct Step {
        const char* name;
        std::function<void()> take;
    };
    const std::vector<Step> steps = {
        {"a click on a row", [&] { user.click(view->viewport(), row); }},
        {"Ctrl+Home", [&] { user.press(Qt::CTRL | Qt::Key_Home); }},
        {"the wheel down over the rows", [&] { user.wheel(view->viewport(), 1, row); }},
        {"again", [&] { user.wheel(view->viewport(), 1, row); }},
        {"and again", [&] { user.wheel(view->viewport(), 1, row); }},
        {"the wheel up over the rows", [&] { user.wheel(view->viewport(), -1, row); }},
        {"the wheel down over the bar", [&] { user.wheel(bar, 1); }},
        {"the wheel up over the bar", [&] { user.wheel(bar, -1); }},
        {"again", [&] { user.wheel(bar, -1); }},
        {"the bar's down arrow", [&] { user.click(bar, part(QStyle::SC_ScrollBarAddLine).center()); }},
        {"again", [&] { user.click(bar, part(QStyle::SC_ScrollBarAddLine).center()); }},
        {"the bar's up arrow", [&] { user.click(bar, part(QStyle::SC_ScrollBarSubLine).center()); }},
        {"the trough below the handle",
         [&] { user.click(bar, QPoint(bar->width() / 2, part(QStyle::SC_ScrollBarSlider).bottom() + 4)); }},
        {"the trough above the handle",
         [&] { user.click(bar, QPoint(bar->width() / 2, part(QStyle::SC_ScrollBarSlider).top() - 4)); }},
        {"a drag of the handle",
         [&] {
             const QPoint handle = part(QStyle::SC_ScrollBarSlider).center();
             // Three tenths of the bar's height: 120 pixels on a bar of 400.
             user.drag(bar, handle, handle + QPoint(0, 3 * bar->height() / 10));
         }},
        {"Down", [&] { user.press(Qt::Key_Down); }},
        {"Page Down", [&] { user.press(Qt::Key_PageDown); }},
        {"Page Up", [&] { user.press(Qt::Key_PageUp); }},
        {"Up", [&] { user.press(Qt::Key_Up); }},
        {"Ctrl+End", [&] { user.press(Qt::CTRL | Qt::Key_End); }},
        {"a new row at the end", [&] { user.press(Qt::CTRL | Qt::Key_N); }},
        {"the new row removed", [&] { user.press(Qt::CTRL | Qt::Key_E); }},
        {"a row removed", [&] { user.press(Qt::CTRL | Qt::Key_E); }},
        {"Ctrl+Home", [&] { user.press(Qt::CTRL | Qt::Key_Home); }},
        {"Up past the top row",
         [&] {
             // Two notches leave lines above the top row. Clicking that row makes it current, so
             // Up has to scroll to reach the line before it.
             user.wheel(view->viewport(), 2, row);
             user.click(view->viewport(), view->visualRect(grid->page().index(0, 0)).center());
             user.press(Qt::Key_Up);
         }},
        {"notches, arrows and keys in quick succession",
         [&] {
             // The screen is compared once, after the whole burst, not between its inputs.
             user.inOneBurst([&] {
                 for (const int notches : {1, 1, 1, -1})
                     user.wheel(view->viewport(), notches, row);
                 user.click(bar, part(QStyle::SC_ScrollBarAddLine).center());
                 user.wheel(bar, -1);
                 user.press(Qt::Key_PageDown);
                 user.wheel(view->viewport(), -1, row);
             });
         }},
    };
    QString before = firstShown();
    int scrolls = 0;
    for (const Step& step : steps) {
        step.take();
        EXPECT_TRUE(showsTheTruth()) << "after " << step.name << ", with " << firstShown().toStdString()
                                     << " on top";
        // exchange hands back the previous top text while storing the new one. From L1 to L4 this
        // adds 1; a step that leaves the top row alone adds 0.
        scrolls += std::exchange(before, firstShown()) != firstShown();
    }
    // At least 21 of the 26 steps must change the top row, or the comparisons would prove little
    // about scrolling.
    EXPECT_GT(scrolls, 20) << "most steps scroll";
}

/// A form in front of the rows, as the code entry is in front of a sale's lines, is stepped around as they
/// move, and what it covered is painted as it leaves.
TEST_F(GridOnTheScreen, ShowsWhereTheRowsAreAroundAFormInFrontOfThem)
{
    Form& front = show<SalesForm<kzform>>();
    const QPoint middle = view->viewport()->mapTo(front.parentWidget(), view->viewport()->rect().center());
    user.run([&] {
        front.resize(300, 160);
        // Centred on the rows: the top left corner lies 150 pixels left of the middle and 80 above
        // it.
        front.move(middle - QPoint(front.width() / 2, front.height() / 2));
    });
    // The wheel must reach the rows and not the form, so the point lies near the left edge, and
    // the assertion stops the test if the form covers it.
    const QPoint beside(20, view->viewport()->height() / 2);
    ASSERT_FALSE(
        QRect(view->viewport()->mapFrom(front.parentWidget(), front.pos()), front.size()).contains(beside));

    // Counted from the start, the position goes 1, 2, 4, 3, 1 notches down. It never returns to
    // the start, so each turn has room to move.
    for (const int notches : {1, 1, 2, -1, -2}) {
        const QString before = firstShown();
        user.wheel(view->viewport(), notches, beside);
        ASSERT_NE(firstShown(), before) << notches;
        EXPECT_TRUE(showsTheTruth(&front))
            << notches << " notches, with " << firstShown().toStdString() << " on top";
    }
    user.inOneBurst([&] {
        for (const int notches : {1, 1, -1, 1})
            user.wheel(view->viewport(), notches, beside);
    });
    EXPECT_TRUE(showsTheTruth(&front)) << "after notches in quick succession";
    user.press(Qt::CTRL | Qt::Key_K);
    ASSERT_FALSE(front.isVisible());
    // Called without the form, so the area it covered is now compared too.
    EXPECT_TRUE(showsTheTruth()) << "once the form in front has gone";
}

} // namespace
} // namespace dolvex
