#include "ui/framework/controls/grid_view.h"

#include <QHeaderView>
#include <QPainter>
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
    m_cursor = {column, row};
    viewport()->update();
}

QVariant GridView::inputMethodQuery(Qt::InputMethodQuery query) const
{
    return query == Qt::ImEnabled ? QVariant(true) : QTableView::inputMethodQuery(query);
}

} // namespace dolvex
