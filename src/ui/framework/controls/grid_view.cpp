#include "ui/framework/controls/grid_view.h"

#include <QHeaderView>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyleOptionSlider>
#include <QStyledItemDelegate>

namespace dolvex {

class GridView::Painter final : public QStyledItemDelegate {
public:
    explicit Painter(GridView& view)
        : QStyledItemDelegate(&view)
        , m_view(view)
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        const RowColors colors = m_view.m_colors(index);
        const QRect cell = option.rect;
        painter->fillRect(cell, colors.background);
        painter->fillRect(cell.right(), cell.top(), 1, cell.height(), option.palette.midlight());

        // A number is never elided: what is left of it would read as another number.
        const QRect room = cell.adjusted(4, 0, -5, 0);
        const int alignment = index.data(Qt::TextAlignmentRole).toInt();
        QString text = index.data().toString();
        if (!(alignment & Qt::AlignRight))
            text = option.fontMetrics.elidedText(text, Qt::ElideRight, room.width());
        else if (option.fontMetrics.horizontalAdvance(text) > room.width())
            text = "###";

        painter->save();
        painter->setOpacity(m_view.isEnabled() ? 1 : 0.75); // rows that cannot be changed are still read
        painter->setPen(colors.text);
        painter->drawText(room, alignment, text);
        if (m_view.hasFocus() && m_view.m_cursor == QPoint(index.column(), index.row()))
            painter->drawRect(QRectF(cell).adjusted(1.5, 1.5, -2.5, -1.5));
        painter->restore();
    }

private:
    const GridView& m_view;
};

GridView::GridView(QAbstractItemModel& page, Coloring colors)
    : m_colors(std::move(colors))
{
    setModel(&page);
    setItemDelegate(new Painter(*this));
    setFrameShape(NoFrame);
    setShowGrid(false);
    setSelectionMode(NoSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setCornerButtonEnabled(false);
    setAttribute(Qt::WA_InputMethodEnabled);
    setAutoScroll(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setHorizontalScrollMode(ScrollPerPixel);

    horizontalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionsClickable(false);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultAlignment(Qt::AlignCenter);
    verticalHeader()->setFixedWidth(fontMetrics().height() + 4);

    // After the view's own handlers, which have counted the rows by then.
    connect(&page, &QAbstractItemModel::rowsAboutToBeInserted, this, [this] { rowsComing(); });
    connect(&page, &QAbstractItemModel::rowsInserted, this, [this] { rowsCome(); });
    connect(&page, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex&, int first, int last) { rowsGoing(first, last); });
    connect(&page, &QAbstractItemModel::rowsRemoved, this, [this] { rowsGone(); });
}

void GridView::setRowHeights(int pixels)
{
    verticalHeader()->setDefaultSectionSize(std::max(pixels, fontMetrics().height() + 4));
}

int GridView::capacity() const
{
    return std::max(viewport()->height() / verticalHeader()->defaultSectionSize(), 1);
}

void GridView::setCursorCell(int row, int column)
{
    if (m_marked != row) {
        updateMark(std::exchange(m_marked, row));
        updateMark(row);
    }
    if (m_cursor == QPoint(column, row))
        return;
    viewport()->update(cursorRect());
    m_cursor = {column, row};
    viewport()->update(cursorRect());
}

void GridView::updateMark(int row)
{
    QHeaderView& marks = *verticalHeader();
    if (row >= 0 && row < marks.count() && marks.isVisible())
        marks.viewport()->update(0, marks.sectionViewportPosition(row), marks.width(),
                                 marks.sectionSize(row));
}

QRect GridView::cursorRect() const
{
    if (m_cursor.y() < 0 || m_cursor.y() >= model()->rowCount() || m_cursor.x() >= model()->columnCount())
        return {};
    return visualRect(model()->index(m_cursor.y(), m_cursor.x()));
}

QRect GridView::rowRect(int row) const
{
    if (row < 0 || row >= model()->rowCount())
        return {};
    const int height = verticalHeader()->defaultSectionSize();
    return {0, rowViewportPosition(row), viewport()->width(), height};
}

void GridView::updateRow(int row)
{
    viewport()->update(rowRect(row));
}

void GridView::moveRows(int rows)
{
    const int pixels = rows * verticalHeader()->defaultSectionSize();
    if (pixels == 0)
        return;
    if (std::abs(pixels) >= viewport()->height())
        return viewport()->update();
    // Only the pixels: a control over a cell is put in its place by the grid.
    scrollUncovered(-pixels);
    // Rows that move down also move into the strip below the last whole row, which shows no row.
    if (const int whole = capacity() * verticalHeader()->defaultSectionSize(); pixels < 0)
        viewport()->update(0, whole, viewport()->width(), viewport()->height() - whole);
    m_cursor.ry() -= rows; // the frame has moved with its cell
}

/// Qt moves none of a widget's pixels where another widget covers any part of it, and paints it all again
/// instead. So a form over the rows, as the code entry is over the sale's lines, is stepped around: the
/// pixels beside and below it move, each column on its own, and those under it stay, since it hides them.
/// Should it leave, what it covered is painted again.
void GridView::scrollUncovered(int pixels)
{
    QWidget& rows = *viewport();
    QRegion covered;
    for (const QWidget* holder = &rows; !holder->isWindow(); holder = holder->parentWidget()) {
        const QWidget& parent = *holder->parentWidget();
        const QList<QObject*>& stack = parent.children(); // from the back to the front
        for (auto above = stack.begin() + stack.indexOf(holder) + 1; above != stack.end(); ++above) {
            const auto* sibling = qobject_cast<const QWidget*>(*above);
            if (sibling && sibling->isVisible() && !sibling->isWindow())
                covered += QRect(rows.mapFrom(&parent, sibling->pos()), sibling->size());
        }
    }
    // A region comes in rows of rectangles, and this wants columns.
    const auto transposed = [](const QRect& rect) {
        return QRect(rect.y(), rect.x(), rect.height(), rect.width());
    };
    QRegion columns;
    for (const QRect& part : QRegion(rows.rect()) - covered)
        columns += transposed(part);
    for (const QRect& column : columns)
        rows.scroll(0, pixels, transposed(column));
}

// A change of the number of rows makes Qt lay them out again, and paint them all. The page names the cells
// that changed, so here the layout paints only where rows have gone.

void GridView::rowsComing()
{
    executeDelayedItemsLayout(); // whatever was waiting still paints as it should
}

void GridView::rowsCome()
{
    m_layingOut = true;
    executeDelayedItemsLayout();
    m_layingOut = false;
}

void GridView::rowsGoing(int first, int last)
{
    executeDelayedItemsLayout();
    m_leftEmpty = rowRect(first).united(rowRect(last));
}

void GridView::rowsGone()
{
    rowsCome();
    viewport()->update(std::exchange(m_leftEmpty, {}));
}

void GridView::doItemsLayout()
{
    if (!m_layingOut)
        return QTableView::doItemsLayout();
    updateGeometries();
    if (!verticalHeader()->updatesEnabled()) // Qt holds it back while rows go
        verticalHeader()->setUpdatesEnabled(true);
}

// Qt's own view would paint every row again, for a current cell of its own that this one neither keeps nor
// shows: only the frame of the cursor comes and goes with the focus.

void GridView::focusInEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusInEvent(event);
    viewport()->update(cursorRect());
}

void GridView::focusOutEvent(QFocusEvent* event)
{
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update(cursorRect());
}

QVariant GridView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return query == Qt::ImEnabled ? QVariant(true) : QTableView::inputMethodQuery(query);
}

// The scroll bar

GridScrollBar::GridScrollBar()
    : QScrollBar(Qt::Vertical)
{}

void GridScrollBar::place(int maximum, int pageStep, int value)
{
    {
        const QScopedValueRollback placing(m_placing, true);
        setRange(0, maximum);
        setPageStep(pageStep);
        setValue(value);
    }
    showChange();
}

/// Whatever moved the handle: a place, the bar's own arrows, trough and wheel, or a drag.
void GridScrollBar::sliderChange(SliderChange)
{
    if (!m_placing)
        showChange();
}

/// The handle's place at the last change is where the screen shows it once the paints asked for so far are
/// done, so the bar is painted again there and where the handle is now. The bar's own actions move the handle
/// before the grid places it, so a place cannot take the place that it finds as the one on the screen.
void GridScrollBar::showChange()
{
    // The style draws the handle's edge a pixel or two beyond the handle.
    constexpr int edge = 3;
    const QRect now = handleRect();
    const int endsNow = ends();
    if (endsNow != m_shownEnds)
        update();
    else if (now != m_shown)
        update((m_shown | now).adjusted(0, -edge, 0, edge));
    m_shown = now;
    m_shownEnds = endsNow;
}

void GridScrollBar::resizeEvent(QResizeEvent* event)
{
    QScrollBar::resizeEvent(event);
    m_shown = handleRect(); // Qt paints it all anew
}

QRect GridScrollBar::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, this);
}

int GridScrollBar::ends() const
{
    return (minimum() == maximum() ? 4 : 0) | (value() == minimum() ? 2 : 0) | (value() == maximum() ? 1 : 0);
}

} // namespace dolvex
