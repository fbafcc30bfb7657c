#pragma once

#include "base/number_mask.h"
#include "platform/tables/table.h"
#include "ui/framework/controls/leave_rule.h"

#include <QAbstractTableModel>
#include <QColor>
#include <QPoint>

namespace dolvex {

struct GridColumn {
    QString field;
    QString header;                 ///< Empty: the field's caption.
    const char16_t* mask = nullptr; ///< For a number.
    int width = 0;                  ///< In characters. 0: as the field needs.
    bool stretches = false;         ///< Shares the room that the others leave, in proportion to its width.
    bool fitsText = false; ///< Widens for the longest text on the page, as every column does for a number.
    bool readOnly = true;
    bool strict = false; ///< See TextBoxKind.

    /// For a column that shows something other than its field.
    std::function<Value(const Row&)> value;
    /// A light colour, or an invalid one for the usual background.
    std::function<QColor(const Row&)> background;
    std::function<QString(const Row&)> tip;

    /// Runs when an edit has been written to the field, also one that typed the value that it had. A rule
    /// that takes the edit back answers false: the grid is then not left for a save or a close.
    LeaveRule onEdited;
    /// Runs when the user leaves a cell of this column, edited or not.
    std::function<void()> onLeave;
    /// Runs once the cell is the current one, with the place on the screen for a menu.
    std::function<void(QPoint)> onRightClick;
};

/// The rows of a table that fit on the screen, and never more: a grid over any table costs one page.
///
/// It is told what to show and keeps a copy, so painting never reads the table. A page that turns by a few
/// rows, or gains or loses rows at its end, says only what changed: the rows that stay are moved, not
/// painted again.
class GridPage : public QAbstractTableModel {
public:
    /// Rows beyond the page are counted up to here, which is all that a scroll bar needs to know.
    static constexpr int countedRows = 400;

    explicit GridPage(std::vector<GridColumn> columns);

    std::vector<GridColumn>& columns() { return m_columns; }
    const std::vector<GridColumn>& columns() const { return m_columns; }

    /// Reads the page again. If the table's current row is not on it, it turns to a page where it is.
    void follow(Table& table, int capacity);
    /// Shows the first page and puts the table on its first row, in one pass over the table.
    void showFirst(Table& table, int capacity);
    /// Turns the page by \a rows without moving the table, or to its very end by ±countedRows or more.
    void scroll(Table& table, int capacity, int rows);
    void clear();

    const Rows& rows() const { return m_rows; }
    /// The place of the table's current row on the page; -1 when it is not there.
    int currentRow() const { return placeOf(m_currentRecno); }
    /// The place of that record on the page; -1 when it is not there.
    int placeOf(qint64 recno) const;
    /// The longest number of \a column on this page, or its longest text when the column fits its text.
    QString longestToFit(int column) const;
    int rowsAbove() const { return m_above; }
    int rowsBelow() const { return m_below; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    /// Runs when the rows that stay on the page have moved up by \a rows places, before the cells that
    /// changed are named; a negative number moves them down.
    std::function<void(int rows)> onRowsMoved;

private:
    struct Cell {
        QString text;
        bool isNumber;
        QColor background;

        bool operator==(const Cell&) const = default;
    };

    struct Counted {
        int above;
        int below;
    };

    Rows pageFrom(Table& table, int capacity, const Row* row, int rowsAbove) const;
    /// The page that follow() would read, made of the rows on the page and those after it, when this
    /// connection has written none of the rows on it since it was read. Nothing when that cannot be told.
    std::optional<std::pair<Rows, Counted>> grown(Table& table, int capacity) const;
    void present(Table& table, int capacity, Rows rows, bool isFirstPage = false,
                 std::optional<Counted> counted = std::nullopt);
    /// How many places the rows of \a rows that are on the page now would move up; nothing when the two do
    /// not overlap in the same order.
    std::optional<int> shiftTo(const Rows& rows) const;
    /// The cells of \a cells, row by row, that show something else than what the screen has in their place
    /// once the rows have moved up by \a shift.
    std::vector<int> changedCells(const std::vector<Cell>& cells, int shift) const;
    void change(Rows rows, std::vector<Cell> cells, int shift, const std::vector<int>& changed);

    std::vector<GridColumn> m_columns;
    Rows m_rows;
    std::vector<Cell> m_cells; ///< Row by row.
    qint64 m_currentRecno = 0;
    int m_lastPlace = 0; ///< Where on the page the current row was last seen.
    int m_above = 0;
    int m_below = 0;

    /// @name How the page was last read
    /// @{
    std::optional<RowsMark> m_readAt;
    Filter m_readFilter;
    QString m_readOrder;
    int m_readCapacity = 0;
    bool m_readBuffered = false; ///< Its current row held changes that were not stored.
    /// @}
};

} // namespace dolvex
