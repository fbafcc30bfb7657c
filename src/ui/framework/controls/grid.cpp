/*
 * Shows a page of a table's rows and keeps the table's current row, the GridPage and the GridView
 * in step. Loading and scrolling change the page and then end in showPage(), which fits the
 * columns, repaints the highlight, and places the cursor, the cell controls and the scroll bar.
 * The table is looked up by name when it is needed, since it may have been closed; a refresh then
 * clears the page. Column widths have two stages: the designed ones, and those fitted to contents
 * and room.
 */
#include "ui/framework/controls/grid.h"

#include "base/text.h"
#include "ui/framework/controls/grid_view.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

#include <numeric>

namespace dolvex {
namespace {

constexpr int cellMargins = 12;

std::vector<GridColumn> completed(std::vector<GridColumn> columns, const Table* table)
{
    if (table && columns.empty()) {
        for (const Field& field : table->layout().fields())
            columns.push_back({.field = field.name, .readOnly = false});
    }
    for (GridColumn& column : columns) {
        const Field field = table && !column.field.isEmpty() ? table->layout()[column.field] : Field();
        if (column.header.isEmpty())
            column.header = field.caption.isEmpty() ? field.name : field.caption;
        // A width of 0 means that none was given: a field 80 wide gets 30, and one without a width
        // 16.
        if (column.width == 0)
            column.width = field.width > 0 ? std::min(field.width, 30) : 16;
    }
    return columns;
}

} // namespace

// table() already runs in the initializer list, for m_page, so m_context and m_recordSource must
// stay declared before it.
kzgrid::kzgrid(Context& context, QString recordSource, std::vector<GridColumn> columns)
    : selrowforecolor(palette().color(QPalette::Text))
    , selrowbackcolor(palette().color(QPalette::Base))
    , selectedrowforecolor(palette().color(QPalette::Active, QPalette::HighlightedText))
    , selectedrowbackcolor(palette().color(QPalette::Active, QPalette::Highlight))
    , m_context(context)
    , m_desktop(context.desktop)
    , m_recordSource(std::move(recordSource))
    , m_page(completed(std::move(columns), table()))
    , m_scrollBar(new GridScrollBar)
{
    m_view = new GridView(m_page, [this](const QModelIndex& cell) -> GridView::RowColors {
        // The highlight goes before a row's own colour, and that before the plain colours.
        if (m_page.rows()[cell.row()].recno == anRecnoGrid)
            return {selectedrowforecolor, selectedrowbackcolor};
        if (const auto own = cell.data(Qt::BackgroundRole).value<QColor>(); own.isValid())
            return {Qt::black, own};
        return {selrowforecolor, selrowbackcolor};
    });
    m_page.onRowsMoved = [this](int rows) { m_view->moveRows(rows); };
    m_view->installEventFilter(this);
    m_view->viewport()->installEventFilter(this);
    setFocusProxy(m_view);
    setRowHeight(17);
    measureColumns();

    // The bar knows only a few hundred rows either way, so its ends stand for the ends of the table.
    connect(m_scrollBar, &QScrollBar::actionTriggered, this, [this] {
        // The signal comes before the bar's value changes, so the wanted place is read from
        // sliderPosition(). A step from 40 to 43 scrolls 3 rows; arriving at either end asks for
        // countedRows instead.
        const int wanted = m_scrollBar->sliderPosition();
        const int end = wanted == 0 ? -1 : wanted == m_scrollBar->maximum() ? 1 : 0;
        const int rows = wanted - std::exchange(m_scrolledTo, wanted);
        scrollBy(end != 0 ? end * GridPage::countedRows : rows);
    });
    connect(m_scrollBar, &QScrollBar::sliderReleased, this, &kzgrid::showPage);

    setFrameShape(StyledPanel);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    layout->addWidget(m_view);
    layout->addWidget(m_scrollBar);

    if (Table* selected = context.station.areas.selected()) {
        selected->goTop();
        anRecnoGrid = selected->recno();
    }
}

Table* kzgrid::table() const
{
    return m_context.station.areas.find(m_recordSource);
}

// Looks

void kzgrid::measureColumns()
{
    const QHeaderView& header = *m_view->horizontalHeader();
    m_designedWidths.clear();
    for (int index = 0; index < m_page.columnCount(); ++index) {
        const GridColumn& column = m_page.columns()[index];
        // With a digit 7 pixels wide, 16 characters need 16 * 7 + 12 = 124 pixels, unless the
        // header needs more.
        const int contents = fontMetrics().horizontalAdvance('0') * column.width + cellMargins;
        m_designedWidths.push_back(std::max(contents, header.sectionSizeHint(index)));
    }
    fitColumns();
}

/// A column widens for a number that would not fit, and one that fits its text for a text. Widths that the
/// user has dragged stay until then.
void kzgrid::fitColumns()
{
    std::vector<int> widths = m_designedWidths;
    int room = m_view->viewport()->width();
    int shares = 0;
    for (int index = 0; index < m_page.columnCount(); ++index) {
        const int number = fontMetrics().horizontalAdvance(m_page.longestToFit(index)) + cellMargins;
        widths[index] = std::max(widths[index], number);
        m_page.columns()[index].stretches ? shares += widths[index] : room -= widths[index];
    }

    QHeaderView& header = *m_view->horizontalHeader();
    for (int index = m_page.columnCount() - 1; index >= 0; --index) {
        if (!m_page.columns()[index].stretches)
            continue;
        // For widths of 100 and 50 in a room of 300, the last column gets 300 * 50 / 150 = 100 and
        // the first 200 * 100 / 100 = 200. Reducing both totals on the way loses no pixel to
        // rounding. shares cannot be 0 here, as each width includes cellMargins.
        const int share = widths[index];
        widths[index] = std::max(room * share / shares, header.sectionSizeHint(index));
        room -= widths[index];
        shares -= share;
    }
    // Compares with the widths computed last time, not with those on the screen, which the user
    // may have dragged.
    if (std::exchange(m_fittedWidths, widths) == widths)
        return;
    for (int index = 0; index < m_page.columnCount(); ++index)
        header.resizeSection(index, widths[index]);
}

void kzgrid::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() != QEvent::FontChange)
        return;
    setRowHeight(m_rowHeight);
    measureColumns();
}

QSize kzgrid::sizeHint() const
{
    const int margins =
        m_view->verticalHeader()->width() + m_scrollBar->sizeHint().width() + 2 * frameWidth();
    return {std::accumulate(m_designedWidths.begin(), m_designedWidths.end(), margins),
            10 * m_view->verticalHeader()->defaultSectionSize()};
}

void kzgrid::setRowHeight(int pixels)
{
    m_rowHeight = pixels;
    m_view->setRowHeights(pixels);
}

void kzgrid::setColumnLook(int column, const QString& header, int pixels)
{
    m_page.columns().at(column).header = header;
    m_designedWidths.at(column) = pixels;
    fitColumns();
    // fitColumns() resizes nothing when the widths come out as before, so the new header text
    // needs its own repaint.
    m_view->horizontalHeader()->viewport()->update();
}

void kzgrid::setColumnHeader(int column, const QString& header)
{
    m_page.columns().at(column).header = header;
    m_view->horizontalHeader()->viewport()->update();
}

void kzgrid::setColumnControl(int column, CellMaker maker, CellsShown shown)
{
    if (!m_cells)
        m_cells = std::make_unique<CellControls>(m_context, m_recordSource, *this, *m_view);
    // Read-only keeps typing out of the column, whose controls do the editing.
    setColumnReadOnly(column, true);
    m_cells->setMaker(column, std::move(maker), shown);
}

void kzgrid::hideMarks()
{
    m_view->verticalHeader()->hide();
}

void kzgrid::highlightCurrentRow()
{
    m_highlightFollows = true;
}

// Showing the table

void kzgrid::Refresh()
{
    closeEditor();
    sumcolumn();
    showCurrentRow();
}

void kzgrid::showFirstRows()
{
    Table* source = table();
    source ? m_page.showFirst(*source, m_view->capacity()) : m_page.clear();
    anRecnoGrid = source ? source->recno() : 0;
    showPage();
}

void kzgrid::showCurrentRow()
{
    Table* source = table();
    if (source && m_highlightFollows)
        anRecnoGrid = source->recno();
    source ? m_page.follow(*source, m_view->capacity()) : m_page.clear();
    showPage();
}

void kzgrid::showPage()
{
    fitColumns();
    // m_highlighted is what the screen shows, while anRecnoGrid may have been set from outside
    // since; only the old and the new row are repainted.
    if (const qint64 shown = std::exchange(m_highlighted, anRecnoGrid); shown != anRecnoGrid) {
        m_view->updateRow(m_page.placeOf(shown));
        m_view->updateRow(m_page.placeOf(anRecnoGrid));
    }
    m_view->setCursorCell(m_page.currentRow(), m_column);
    if (m_cells)
        m_cells->follow();
    // While the user drags the slider it stays under the pointer; sliderReleased calls showPage()
    // again to place it.
    if (m_scrollBar->isSliderDown())
        return;
    m_scrolledTo = m_page.rowsAbove();
    m_scrollBar->place(m_page.rowsAbove() + m_page.rowsBelow(), m_view->capacity(), m_scrolledTo);
}

void kzgrid::scrollBy(int rows)
{
    perform([&] {
        // When flush() fails, the page stays where it is; showPage() still runs and puts the bar
        // back unless it is being dragged.
        if (Table* source = table(); source && flush())
            m_page.scroll(*source, m_view->capacity(), rows);
        showPage();
    });
}

void kzgrid::sumcolumn()
{
    if (isBlank(cFieldToSum))
        return;
    nColumnSum = 0;
    Table* source = table();
    if (!source)
        return;

    const RowReader& reader = source->reader();
    const QStringList& key = reader.order().fields;
    // Without a key only a cursor is totalled; with one, the current row must supply its values,
    // so past the end the total stays 0.
    if (key.isEmpty() ? !source->definition().isCursor : source->eof())
        return;

    // The current row counts with its buffered value, so it is left out of the stored sum.
    Filter others = reader.filter() && Filter{"rowid <> ?", {source->isAppended() ? 0 : source->recno()}};
    // Narrows the rows to those with the current row's key. With stored amounts of 100 and 40 in
    // the others and 25 in the current row's buffer, the total is 165.
    for (const QString& field : key)
        others = others && Filter{quotedName(field) + " = ?", {source->get(field)}};
    // An appended row counts in any case, a stored one only if find() still meets it under the
    // reader's filter.
    const bool currentCounts = source->isAppended() || reader.orderedBy({}).find(source->recno());
    nColumnSum =
        reader.filteredBy(others).sum(cFieldToSum) + (currentCounts ? source->get(cFieldToSum).decimal() : 0);
}

kzgridcxc::kzgridcxc(Context& context, QString recordSource, std::vector<GridColumn> columns)
    : kzgrid(context, std::move(recordSource), std::move(columns))
{
    hideMarks();
}

} // namespace dolvex
