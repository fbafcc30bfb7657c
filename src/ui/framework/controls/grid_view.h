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

    /// Whether an input method may compose text for the cell with the frame, such as a dead key's accent on
    /// the letter that follows. Where it may not, a dead key arrives as a key that types nothing.
    std::function<bool()> composes;

protected:
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

private:
    class Painter;

    Coloring m_colors;
    QPoint m_cursor{0, -1};
};

} // namespace dolvex
