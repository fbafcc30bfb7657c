#pragma once

#include <QScrollBar>
#include <QTableView>

#include <functional>

namespace dolvex {

/// Paints a grid's page. It moves no cursor of its own: keys and clicks are the grid's business.
///
/// Only what changed is painted: rows that the page moves are moved on the screen as they are, and rows that
/// it gains or loses at its end leave the others alone.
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
    /// The cell that gets a frame while the grid has the focus, and whose row is marked in the header; none
    /// for a row of -1.
    void setCursorCell(int row, int column);
    /// Moves what the rows show up by \a rows places, or down by a negative number, as a scroll does.
    void moveRows(int rows);
    /// Paints the row again, for a colour that does not come from the page; nothing for a row of -1.
    void updateRow(int row);

    /// Lays out the rows without painting them all again, where a change of their number needs it.
    void doItemsLayout() override;

protected:
    /// Takes what an input method composes, such as a dead key's accent on the letter after it, whatever the
    /// cell: the input method decides before the keys typed ahead have moved to the cell that gets it.
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    class Painter;

    void scrollUncovered(int pixels);
    QRect rowRect(int row) const;
    QRect cursorRect() const;
    void updateMark(int row);
    void rowsComing();
    void rowsCome();
    void rowsGoing(int first, int last);
    void rowsGone();

    Coloring m_colors;
    QPoint m_cursor{0, -1};
    int m_marked = -1;        ///< The row that the header marks; the header does not move with the rows.
    QRect m_leftEmpty;        ///< Where the rows that are going were.
    bool m_layingOut = false; ///< The rows that changed have been named, so the layout paints nothing.
};

/// A grid's scroll bar. Qt paints the whole bar whenever its range or value changes, as they do with each
/// line that a sale gains; this one paints only where its handle was and is, however it moved, unless it
/// reaches or leaves an end, where the arrows change too. It looks as Qt's own.
class GridScrollBar : public QScrollBar {
public:
    GridScrollBar();

    /// Sets the range from 0, the rows that a page shows and the position, as one change.
    void place(int maximum, int pageStep, int value);

protected:
    void sliderChange(SliderChange change) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showChange();
    QRect handleRect() const;
    /// What else the bar shows from its value: whether there is a handle, and which ends it touches.
    int ends() const;

    QRect m_shown;        ///< Where the paints asked for so far leave the handle.
    int m_shownEnds = -1; ///< And what they leave of the rest.
    bool m_placing = false;
};

} // namespace dolvex
