#include "ui/framework/controls/grid_page.h"

namespace dolvex {
namespace {

QString textOf(const Value& value, const GridColumn& column, const Row& row)
{
    if (value.holds<bool>())
        return value.logical() ? "Sí" : "No";
    if (value.isNumber() && column.mask)
        return NumberMask(column.mask).format(value.decimal());
    if (value.holds<Decimal>() && !column.value && (*row.layout)[column.field].width > 0)
        return value.decimal().toString((*row.layout)[column.field].decimals);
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
    Rows before = reader.read(Direction::Backward, row, capacity);
    Rows page =
        row ? reader.read(Direction::Forward, before.empty() ? nullptr : &before.front(), capacity) : Rows();
    if (table.isAppended() && std::ssize(page) < capacity)
        page.push_back(table.row());

    const int wanted = std::max(rowsAbove, capacity - static_cast<int>(page.size()));
    before.resize(std::min<size_t>(before.size(), wanted));
    page.insert(page.begin(), before.rbegin(), before.rend());
    page.resize(std::min<size_t>(page.size(), capacity));
    return page;
}

void GridPage::follow(Table& table, int capacity)
{
    const auto holdsCurrent = [&](const Rows& rows) {
        return std::ranges::count(rows, table.recno(), &Row::recno) > 0;
    };
    const bool isLast = table.eof() || table.isAppended();

    Rows page;
    if (!isLast && holdsCurrent(m_rows) && m_rows.front().layout == table.definition().layout)
        page = pageFrom(table, capacity, &m_rows.front(), 0);
    if (!holdsCurrent(page))
        page =
            pageFrom(table, capacity, isLast ? nullptr : &table.row(), std::min(m_lastPlace, capacity - 1));
    present(table, capacity, std::move(page));
}

void GridPage::showFirst(Table& table, int capacity)
{
    Rows page = table.reader().read(Direction::Forward, nullptr, capacity);
    page.empty() ? table.goEnd() : table.go(page.front().recno);
    present(table, capacity, std::move(page), true);
}

void GridPage::scroll(Table& table, int capacity, int rows)
{
    if (m_rows.empty() || rows == 0)
        return;
    const Direction direction = rows > 0 ? Direction::Forward : Direction::Backward;
    std::optional<Row> top;
    if (std::abs(rows) < countedRows) {
        const Rows passed = table.reader().read(direction, &m_rows.front(), std::abs(rows));
        top = passed.empty() ? m_rows.front() : passed.back();
    } else if (direction == Direction::Backward) {
        top = table.reader().next(Direction::Forward);
    }
    present(table, capacity, pageFrom(table, capacity, top ? &*top : nullptr, 0));
}

void GridPage::present(Table& table, int capacity, Rows rows, bool isFirstPage)
{
    const RowReader& reader = table.reader();
    const bool isFull = std::ssize(rows) == capacity;
    const auto isOnlyBuffered = [&](const Row& row) {
        return table.isAppended() && row.recno == table.recno();
    };
    m_above = isFull && !isFirstPage ? reader.count(
                  Direction::Backward, isOnlyBuffered(rows.front()) ? nullptr : &rows.front(), countedRows)
                                     : 0;
    m_below = isFull && !isOnlyBuffered(rows.back())
                  ? reader.count(Direction::Forward, &rows.back(), countedRows)
                  : 0;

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

    beginResetModel();
    m_rows = std::move(rows);
    m_cells = std::move(cells);
    m_currentRecno = current;
    endResetModel();
    if (currentRow() >= 0)
        m_lastPlace = currentRow();
}

void GridPage::clear()
{
    beginResetModel();
    m_rows.clear();
    m_cells.clear();
    m_above = m_below = 0;
    endResetModel();
}

int GridPage::currentRow() const
{
    const auto found = std::ranges::find(m_rows, m_currentRecno, &Row::recno);
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

QString GridPage::longestToFit(int column) const
{
    const bool texts = m_columns[column].fitsText;
    QString longest;
    for (size_t index = column; index < m_cells.size(); index += m_columns.size()) {
        if ((texts || m_cells[index].isNumber) && m_cells[index].text.size() > longest.size())
            longest = m_cells[index].text;
    }
    return longest;
}

int GridPage::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int GridPage::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant GridPage::data(const QModelIndex& index, int role) const
{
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
    return section == currentRow() ? QString("▸") : QString();
}

} // namespace dolvex
