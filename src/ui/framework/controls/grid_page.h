#pragma once

#include "base/number_mask.h"
#include "platform/tables/table.h"

#include <QAbstractTableModel>

namespace dolvex {

struct GridColumn {
    QString field;
    QString header;                 ///< Empty: the field's caption.
    const char16_t* mask = nullptr; ///< For a number.
    int width = 0;                  ///< In characters. 0: as the field needs.
    bool stretches = false;         ///< Takes the room that the others leave.
    bool readOnly = true;

    /// For a column that shows something other than its field.
    std::function<Value(const Row&)> value;
    /// Runs when an edit has been written to the field.
    std::function<void()> onEdited;
};

/// The rows of a table that fit on the screen, and never more: a grid over any table costs one page.
///
/// It is told what to show and keeps a copy, so painting never reads the table.
class GridPage : public QAbstractTableModel {
public:
    /// Rows beyond the page are counted up to here, which is all that a scroll bar needs to know.
    static constexpr int countedRows = 400;

    explicit GridPage(std::vector<GridColumn> columns);

    std::vector<GridColumn>& columns() { return m_columns; }
    const std::vector<GridColumn>& columns() const { return m_columns; }

    /// Reads the page again. If the table's current row is not on it, it turns to a page where it is.
    void follow(Table& table, int capacity);
    /// Turns the page by \a rows without moving the table, or to its very end by ±countedRows or more.
    void scroll(Table& table, int capacity, int rows);
    void clear();

    const Rows& rows() const { return m_rows; }
    /// The place of the table's current row on the page; -1 when it is not there.
    int currentRow() const;
    int rowsAbove() const { return m_above; }
    int rowsBelow() const { return m_below; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    struct Cell {
        QString text;
        bool isNumber;
    };

    Rows pageFrom(Table& table, int capacity, const Row* row, int rowsAbove) const;
    void present(Table& table, int capacity, Rows rows);

    std::vector<GridColumn> m_columns;
    Rows m_rows;
    std::vector<Cell> m_cells; ///< Row by row.
    qint64 m_currentRecno = 0;
    int m_lastPlace = 0; ///< Where on the page the current row was last seen.
    int m_above = 0;
    int m_below = 0;
};

} // namespace dolvex
