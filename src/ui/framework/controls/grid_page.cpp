/*
 * Keeps a copy of the one screenful of table rows that a grid shows, with the text and colour of
 * each cell worked out, and serves it to Qt as a model. follow(), showFirst() and scroll() choose
 * the rows and pass them to present(), which counts what lies beyond them and builds the cells. It
 * then compares them with what is on the screen, and either names the cells that differ or resets
 * the model. How the page was read is remembered too, so that grown() can spare follow() a full
 * read after rows were added behind the page.
 */
#include "ui/framework/controls/grid_page.h"

namespace dolvex {
namespace {

QString textOf(const Value& value, const GridColumn& column, const Row& row)
{
    if (value.holds<bool>())
        return value.logical() ? "Sí" : "No";
    // The order of these tests matters: a mask wins over the field's own decimals. The next test
    // rules out a computed column before it looks up the field, whose decimals say nothing about a
    // computed value.
    if (value.isNumber() && column.mask)
        return NumberMask(column.mask).format(value.decimal());
    if (value.holds<Decimal>() && !column.value && (*row.layout)[column.field].width > 0)
        return value.decimal().toString((*row.layout)[column.field].decimals);
    // Line breaks and runs of spaces become single spaces, so a long text stays on one line.
    return value.text().simplified();
}

} // namespace

GridPage::GridPage(std::vector<GridColumn> columns)
    : m_columns(std::move(columns))
{}

/// The page on which \a row, or the place where it was, has \a rowsAbove rows above it. Without a row it is
/// the last page. A page is full whenever the table has the rows for it.
Rows GridPage::pageFrom(Table& table, int capacity, const Row* row, int rowsAbove) const
{
    const RowReader& reader = table.reader();
    // These come nearest first. Reading forward from the nearest one starts at the row itself, or
    // at whatever follows its old place if it is gone. With none before it, the read starts at the
    // top of the table.
    Rows before = reader.read(Direction::Backward, row, capacity);
    Rows page =
        row ? reader.read(Direction::Forward, before.empty() ? nullptr : &before.front(), capacity) : Rows();
    // An appended row is still only in the buffer, so the reader does not bring it.
    if (table.isAppended() && std::ssize(page) < capacity)
        page.push_back(table.row());

    // With room for 10, 3 rows from the row on and 2 wanted above, 7 are taken from above to fill
    // the page. With 10 from the row on, 2 are put above and the last 2 are cut off. rowsAbove
    // must stay below the capacity, or the row itself would be cut off.
    const int wanted = std::max(rowsAbove, capacity - static_cast<int>(page.size()));
    before.resize(std::min<size_t>(before.size(), wanted));
    page.insert(page.begin(), before.rbegin(), before.rend());
    page.resize(std::min<size_t>(page.size(), capacity));
    return page;
}

std::optional<std::pair<Rows, GridPage::Counted>> GridPage::grown(Table& table, int capacity) const
{
    const RowReader& reader = table.reader();
    // The old rows can be used again only if the same question would be asked now: same layout,
    // order, filter and capacity. Changes that were in the buffer at the last read rule it out,
    // since the copy holds them and the table may not.
    if (!m_readAt || m_rows.empty() || table.eof() || table.isAppended() || m_readBuffered
        || capacity != m_readCapacity || m_rows.front().layout != table.definition().layout
        || reader.order().name != m_readOrder || reader.filter().condition != m_readFilter.condition
        || reader.filter().parameters != m_readFilter.parameters)
        return std::nullopt;
    const std::optional<std::vector<qint64>> written =
        reader.container().changedRows(table.definition().name, *m_readAt);
    // A written row that is on the page makes the copy stale, and no answer about what was written
    // counts the same.
    if (!written || std::ranges::any_of(*written, [this](qint64 recno) { return placeOf(recno) >= 0; }))
        return std::nullopt;

    // Nothing was written, so the rows and both counts still hold, provided that the table has not
    // moved off the page.
    if (written->empty()) {
        if (placeOf(table.recno()) < 0)
            return std::nullopt;
        return std::pair{m_rows, Counted{m_above, m_below}};
    }
    Rows rows = m_rows;
    Rows after = reader.read(Direction::Forward, &m_rows.back(), capacity);
    // Fewer rows than asked for means that the table ends with them.
    const bool toTheEnd = std::ssize(after) < capacity;
    // A row written elsewhere than after the page may lie between its rows, or may be one of those above.
    if (std::ranges::any_of(
            *written, [&after](qint64 recno) { return std::ranges::count(after, recno, &Row::recno) == 0; }))
        return std::nullopt;
    std::ranges::move(after, std::back_inserter(rows));

    // As follow() reads it: from the page's first row while it holds the current one, or else with the
    // current row where the last one stood.
    const auto current = static_cast<int>(std::ranges::find(rows, table.recno(), &Row::recno) - rows.begin());
    if (current == std::ssize(rows))
        return std::nullopt;
    int first = 0;
    // Say 10 rows fill the page, the last was current, and one is added and made current: current
    // is 10, following 1 and wanted 9, so first is 1 and the page turns by one row.
    if (current >= std::ssize(m_rows)) {
        const int following = std::min<int>(capacity, static_cast<int>(rows.size()) - current);
        if (following < capacity && !toTheEnd)
            return std::nullopt;
        const int wanted = std::max(std::min(m_lastPlace, capacity - 1), capacity - following);
        if (wanted > current && m_above > 0)
            return std::nullopt;
        // A page with room for 10 that shows only 3 rows wants 9 above the new one but has 3, so
        // it still starts at its first row.
        first = current - std::min(wanted, current);
    } else if (std::ssize(rows) < capacity && m_above > 0) {
        return std::nullopt;
    }
    const int last = std::min<int>(first + capacity, static_cast<int>(rows.size()));
    if (!toTheEnd && last == std::ssize(rows))
        return std::nullopt; // what comes after is not counted
    // The count above stops at its limit, as a fresh count would: 399 above and a turn of 3 give
    // 400.
    const Counted counted{std::min(m_above + first, countedRows), static_cast<int>(rows.size()) - last};
    Rows page(std::make_move_iterator(rows.begin() + first), std::make_move_iterator(rows.begin() + last));
    return std::pair{std::move(page), counted};
}

void GridPage::follow(Table& table, int capacity)
{
    if (std::optional<std::pair<Rows, Counted>> page = grown(table, capacity))
        return present(table, capacity, std::move(page->first), false, page->second);

    const auto holdsCurrent = [&](const Rows& rows) {
        return std::ranges::count(rows, table.recno(), &Row::recno) > 0;
    };
    // Neither the end of the table nor an appended row has a place to read from, so both get the
    // last page.
    const bool isLast = table.eof() || table.isAppended();

    Rows page;
    // holdsCurrent() is also what makes front() valid here, as it is false for an empty page.
    if (!isLast && holdsCurrent(m_rows) && m_rows.front().layout == table.definition().layout)
        page = pageFrom(table, capacity, &m_rows.front(), 0);
    // Also reached when the page was read again and the current row is no longer on it. The row
    // then comes where the last one stood: seen at place 4, it gets 4 rows above it. The limit
    // matters after the grid has become lower.
    if (!holdsCurrent(page))
        page =
            pageFrom(table, capacity, isLast ? nullptr : &table.row(), std::min(m_lastPlace, capacity - 1));
    present(table, capacity, std::move(page));
}

void GridPage::showFirst(Table& table, int capacity)
{
    Rows page = table.reader().read(Direction::Forward, nullptr, capacity);
    // The table follows the page here, not the other way round. Without rows it goes to its end,
    // which present() takes as no current row.
    page.empty() ? table.goEnd() : table.go(page.front().recno);
    present(table, capacity, std::move(page), true);
}

void GridPage::scroll(Table& table, int capacity, int rows)
{
    if (m_rows.empty() || rows == 0)
        return;
    const Direction direction = rows > 0 ? Direction::Forward : Direction::Backward;
    std::optional<Row> top;
    // A turn by 3 reads the 3 rows after the first one, and the last of them becomes the new top.
    // If there are fewer, it goes as far as they reach, and with none the top stays.
    if (std::abs(rows) < countedRows) {
        const Rows passed = table.reader().read(direction, &m_rows.front(), std::abs(rows));
        top = passed.empty() ? m_rows.front() : passed.back();
    } else if (direction == Direction::Backward) {
        top = table.reader().next(Direction::Forward);
    }
    // From 400 rows on, a turn backward starts at the table's first row. One forward has no top,
    // for which pageFrom() gives the last page.
    present(table, capacity, pageFrom(table, capacity, top ? &*top : nullptr, 0));
}

void GridPage::present(Table& table, int capacity, Rows rows, bool isFirstPage,
                       std::optional<Counted> counted)
{
    const RowReader& reader = table.reader();
    const bool isFull = std::ssize(rows) == capacity;
    // The reader cannot count from a row that the table does not have yet. With such a row on top
    // the count runs back from the end of the table, and below it there is nothing.
    const auto isOnlyBuffered = [&](const Row& row) {
        return table.isAppended() && row.recno == table.recno();
    };
    // pageFrom() fills the page whenever it can, so one that is not full holds the whole table.
    if (!isFull) {
        m_above = m_below = 0;
    } else if (counted) {
        m_above = counted->above;
        m_below = counted->below;
    } else {
        m_above = !isFirstPage
                      ? reader.count(Direction::Backward,
                                     isOnlyBuffered(rows.front()) ? nullptr : &rows.front(), countedRows)
                      : 0;
        m_below =
            !isOnlyBuffered(rows.back()) ? reader.count(Direction::Forward, &rows.back(), countedRows) : 0;
    }
    // What grown() compares with the next time. It belongs to the rows that are shown, so it is
    // set for each page presented.
    m_readAt = reader.container().rowsMark();
    m_readFilter = {reader.filter().condition, reader.filter().parameters};
    m_readOrder = reader.order().name;
    m_readCapacity = capacity;
    m_readBuffered = table.hasChanges();

    // 0 stands for no current row, and placeOf() then finds none.
    const qint64 current = table.eof() ? 0 : table.recno();
    std::vector<Cell> cells;
    for (Row& row : rows) {
        if (row.recno == current)
            row = table.row(); // with the buffer's changes
        for (const GridColumn& column : m_columns) {
            const Value value = column.value ? column.value(row) : row[column.field];
            cells.push_back({textOf(value, column, row), value.isNumber(),
                             column.background ? column.background(row) : QColor()});
        }
    }

    m_currentRecno = current;
    const std::optional<int> shift = shiftTo(rows);
    std::vector<int> changed = shift ? changedCells(cells, *shift) : std::vector<int>();
    // When most of the page is new, as after a search, painting it whole costs less than naming its cells;
    // not for the few rows of a page that is mostly empty, as a sale's first lines, where the empty part
    // would be painted for nothing.
    const bool fewChanged = changed.size() * 4 <= cells.size() || changed.size() <= 4 * m_columns.size();
    if (shift && fewChanged) {
        change(std::move(rows), std::move(cells), *shift, changed);
    } else {
        beginResetModel();
        m_rows = std::move(rows);
        m_cells = std::move(cells);
        endResetModel();
    }
    // Only set while the row is in sight, so after scrolling away follow() can bring it back at
    // the height where it was last seen.
    if (currentRow() >= 0)
        m_lastPlace = currentRow();
}

std::optional<int> GridPage::shiftTo(const Rows& rows) const
{
    if (m_rows.empty() && !rows.empty())
        return 0; // rows that come to an empty page
    if (m_rows.empty() || rows.empty() || m_rows.front().layout != rows.front().layout)
        return std::nullopt;
    const auto placeIn = [](const Rows& page, qint64 recno) {
        const auto found = std::ranges::find(page, recno, &Row::recno);
        return found == page.end() ? -1 : static_cast<int>(found - page.begin());
    };
    // Records 11 to 20 followed by 14 to 23 give 3, as 14 stood at place 3. Followed by 8 to 17
    // they give -3: 8 was not there, but 11 is now at place 3.
    int shift = placeIn(m_rows, rows.front().recno);
    if (shift < 0) {
        const int down = placeIn(rows, m_rows.front().recno);
        if (down < 0)
            return std::nullopt;
        shift = -down;
    }
    // One common row is not enough. A row that came or went in the middle, or another order,
    // breaks the match, and the model is then reset.
    for (int place = std::max(0, -shift); place < std::ssize(rows) && place + shift < std::ssize(m_rows);
         ++place) {
        if (rows[place].recno != m_rows[place + shift].recno)
            return std::nullopt;
    }
    return shift;
}

/// The rows keep their places in the view while the page turns, so only cells that now show something
/// else are named: a row that comes in, one whose values changed, and a place that is left empty.
std::vector<int> GridPage::changedCells(const std::vector<Cell>& cells, int shift) const
{
    const auto columns = static_cast<int>(m_columns.size());
    const auto before = static_cast<int>(m_rows.size());
    std::vector<int> changed;
    for (int cell = 0; cell < std::ssize(cells); ++cell) {
        // With 5 columns and a shift of 3, cell 7 is row 1, column 2, and is compared with old row
        // 4, cell 22. Outside the old page there is nothing to compare with, so the cell counts as
        // changed.
        const int was = cell / columns + shift;
        if (was < 0 || was >= before || m_cells[was * columns + cell % columns] != cells[cell])
            changed.push_back(cell);
    }
    return changed;
}

void GridPage::change(Rows rows, std::vector<Cell> cells, int shift, const std::vector<int>& changed)
{
    // Must run before the cells are named below, whose places are those after the move.
    if (shift != 0 && onRowsMoved)
        onRowsMoved(shift);
    const int before = static_cast<int>(m_rows.size());
    const int after = static_cast<int>(rows.size());
    const auto columns = static_cast<int>(m_columns.size());

    // The model's rows are places on the screen, so they come and go at the end, wherever the
    // table changed: from 5 rows to 3, places 3 and 4 are removed. Qt wants the begin call before
    // the data changes and the end call after it.
    if (after < before)
        beginRemoveRows({}, after, before - 1);
    else if (after > before)
        beginInsertRows({}, before, after - 1);
    m_rows = std::move(rows);
    m_cells = std::move(cells);
    if (after < before)
        endRemoveRows();
    else if (after > before)
        endInsertRows();

    // Cell by cell: Qt paints every row again for a change of more than one.
    for (const int cell : changed)
        emit dataChanged(index(cell / columns, cell % columns), index(cell / columns, cell % columns));
}

void GridPage::clear()
{
    // Without a mark grown() gives up, so the next follow() reads the table.
    m_readAt.reset();
    beginResetModel();
    m_rows.clear();
    m_cells.clear();
    m_above = m_below = 0;
    endResetModel();
}

int GridPage::placeOf(qint64 recno) const
{
    const auto found = std::ranges::find(m_rows, recno, &Row::recno);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

QString GridPage::longestToFit(int column) const
{
    const bool texts = m_columns[column].fitsText;
    QString longest;
    // The cells lie row by row, so with 3 columns, column 1 is at 1, 4, 7 and so on. Length is
    // counted in characters, and of equals the first is kept.
    for (size_t index = column; index < m_cells.size(); index += m_columns.size()) {
        if ((texts || m_cells[index].isNumber) && m_cells[index].text.size() > longest.size())
            longest = m_cells[index].text;
    }
    return longest;
}

int GridPage::rowCount(const QModelIndex& parent) const
{
    // Qt asks this for cells as parents too. A flat table has nothing under them.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridPage::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridPage::data(const QModelIndex& index, int role) const
{
    // The index must lie on the page, as it is not checked here.
    const Cell& cell = m_cells[index.row() * m_columns.size() + index.column()];
    if (role == Qt::DisplayRole)
        return cell.text;
    if (role == Qt::TextAlignmentRole)
        return int(Qt::AlignVCenter | (cell.isNumber ? Qt::AlignRight : Qt::AlignLeft));
    if (role == Qt::BackgroundRole)
        return cell.background;
    if (const auto& tip = m_columns[index.column()].tip; role == Qt::ToolTipRole && tip)
        return tip(m_rows[index.row()]);
    return {};
}

QVariant GridPage::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_columns[section].header;
    // Marks the current row in the row header. When that row is off the page currentRow() is -1,
    // which matches no section.
    return section == currentRow() ? QString("▸") : QString();
}

} // namespace dolvex
