#pragma once

#include "ui/desktop/control.h"
#include "ui/framework/context.h"
#include "ui/framework/controls/cell_controls.h"
#include "ui/framework/controls/grid_page.h"

#include <QFrame>

class QInputMethodEvent;
class QKeyEvent;

namespace dolvex {

class GridScrollBar;
class TextBox;

/// The rows of an open table, in its order and under its filter. The grid's current row is the table's.
///
/// Typing in a column that is not read-only replaces the cell's value, even with what the cell showed; Enter
/// keeps it and moves on, and Esc drops it. Tab leaves the grid. Keys that the grid has no use for go on to
/// the form.
class kzgrid : public QFrame, public Control {
public:
    /// The table that is selected goes to its first row. Without columns there is one for each field.
    kzgrid(Context& context, QString recordSource, std::vector<GridColumn> columns = {});

    void Refresh() override;
    /// Where the column's rule takes the edit back, the cell stays the current one with the focus, and the
    /// command that left it is dropped.
    bool flush() override;
    /// Also false when the column's rule takes the edit back.
    bool settle() override;
    /// Goes to the table's first row. After a change of filter this is the cheapest way to show the result.
    void showFirstRows();
    /// Totals cFieldToSum over the rows that share the current row's key in the table's order. A cursor
    /// without an order is totalled whole.
    virtual void sumcolumn();

    const GridPage& page() const { return m_page; }
    int currentColumn() const { return m_column; }
    void setCurrentColumn(int column) { m_column = column; }
    void setColumnReadOnly(int column, bool readOnly) { m_page.columns().at(column).readOnly = readOnly; }
    void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    bool isReadOnly() const { return m_readOnly; }
    void setRowHeight(int pixels);
    void setColumnLook(int column, const QString& header, int pixels);
    void setColumnHeader(int column, const QString& header);
    GridView& view() const { return *m_view; }

    /// From the next refresh on, the column is edited in controls of \a maker and no longer by typing.
    void setColumnControl(int column, CellMaker maker, CellsShown shown);
    /// Null when that cell of the page shows no control.
    QWidget* cellControl(int row, int column) const { return m_cells ? m_cells->at(row, column) : nullptr; }

    /// Keeps anRecnoGrid on the current row, which is what most forms want of it.
    void highlightCurrentRow();

    QString cFieldToSum;
    Decimal nColumnSum;

    qint64 anRecnoGrid = 0;     ///< The highlighted record. A change of cell clears it, for the form to set.
    bool alDejandoGrid = false; ///< From leaving the grid until entering it again.
    /// Runs when the user has moved to another cell.
    Guard::Step afterRowColChange;

    QColor selrowforecolor;
    QColor selrowbackcolor;
    QColor selectedrowforecolor;
    QColor selectedrowbackcolor;

    QSize sizeHint() const override;

protected:
    /// Null while the record source is not open.
    Table* table() const;
    GridColumn& column(int index) { return m_page.columns().at(index); }
    void hideMarks();
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void measureColumns();
    void fitColumns();
    void showCurrentRow();
    void showPage();
    void scrollBy(int rows);
    void moveTo(const std::function<void(Table&)>& moveRow, int column);

    bool handleKey(const QKeyEvent& key);
    bool handleNavigationKey(const QKeyEvent& key);
    bool handleEditorKey(const QKeyEvent& key);
    bool handleComposed(QInputMethodEvent& input);
    void handleClick(const QMouseEvent& click);
    void leaveCell();

    bool canEdit() const;
    bool composesText() const;
    void openEditor();
    void closeEditor();
    /// Writes the edit, and runs the column's rule. Nothing when what was typed is no value; false when the
    /// rule took it back.
    std::optional<bool> handOverEdit();
    void takeFocusBack();
    void perform(const Guard::Step& step) { m_desktop.perform(*this, step); }

    Context& m_context;
    Desktop& m_desktop;
    const QString m_recordSource;
    GridPage m_page;
    GridView* m_view;
    GridScrollBar* m_scrollBar;
    std::unique_ptr<CellControls> m_cells; ///< Null until a column has controls.
    TextBox* m_editor = nullptr;
    Value m_valueBeforeEdit;
    int m_column = 0;
    int m_scrolledTo = 0;
    int m_rowHeight = 0;
    std::vector<int> m_designedWidths;
    std::vector<int> m_fittedWidths;
    qint64 m_highlighted = 0; ///< The record that the rows on the screen show highlighted.
    bool m_readOnly = false;
    bool m_highlightFollows = false;
};

/// A grid without the margin that marks the current record.
class kzgridcxc : public kzgrid {
public:
    kzgridcxc(Context& context, QString recordSource, std::vector<GridColumn> columns = {});
};

} // namespace dolvex
