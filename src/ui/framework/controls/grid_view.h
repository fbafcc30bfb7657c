#pragma once

#include <QTableView>

#include <functional>

namespace dolvex {

/// Paints a grid's page. It moves no cursor of its own: keys and clicks are the grid's business.
class GridView : public QTableView {
public:
    struct RowColors {
        QColor text;
        QColor background;
    };

    using Coloring = std::function<RowColors(const QModelIndex& cell)>;

    /// \a colors is asked for each cell of the page as it is drawn.
    GridView(QAbstractItemModel& page, Coloring colors);

    /// Never lower than the font needs.
    void setRowHeights(int pixels);
    /// How many whole rows fit.
    int capacity() const;
    /// The cell that gets a frame while the grid has the focus; none for a row of -1.
    void setCursorCell(int row, int column);

protected:
    /// Takes what an input method composes, such as a dead key's accent on the letter after it, whatever the
    /// cell: the input method decides before the keys typed ahead have moved to the cell that gets it.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    class Painter;

    Coloring m_colors;
    QPoint m_cursor{0, -1};
};

} // namespace dolvex
