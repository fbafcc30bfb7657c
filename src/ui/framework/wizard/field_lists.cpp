/*
 * Moves field descriptions between an offered and a chosen list by buttons, double clicks and
 * dragging. The entries of each side are the master copy and the list widgets are brought into
 * line after a move, so a change to one must reach the other. Mouse events of both lists pass
 * through one event filter, which makes them a drag to the right or a reordering. The owner has to
 * set reload, which is expected to call offer() and so start both sides again.
 */
#include "ui/framework/wizard/field_lists.h"

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/form_utilities.h"

#include <QGridLayout>

namespace dolvex {
namespace {

// In pixels on either axis: a move of 8 is still a click, one of 9 starts a drag.
constexpr int DragThreshold = 8;

bool isOver(const QWidget& list, const QMouseEvent& mouse)
{
    return list.rect().contains(list.mapFromGlobal(mouse.globalPosition().toPoint()));
}

} // namespace

// Control values count from 1, with 0 for no selection: row 0 gives 1, row 4 of three entries
// gives 3, and an empty list gives 0.
void FieldLists::Side::show(qsizetype row) const
{
    list->setRows(entries);
    list->setControlValue(std::min(row + 1, entries.size()));
}

FieldLists::FieldLists(Context& context, std::function<QString(const QString&)> notesOn)
    : m_context(context)
    , m_notesOn(std::move(notesOn))
    , m_offered{named(new kzlistbox(context, ControlSource::own(0)), "Kzlistbox1")}
    , m_chosen{named(new kzlistbox(context, ControlSource::own(0)), "Kzlistbox2")}
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(new kzlabel("Campos de la tabla"), 0, 0);
    layout->addWidget(new kzlabel("Campos seleccionados"), 0, 2);
    layout->addWidget(m_offered.list, 1, 0);
    layout->addLayout(newButtons(), 1, 1);
    layout->addWidget(m_chosen.list, 1, 2);

    for (const Side* side : {&m_offered, &m_chosen}) {
        side->list->viewport()->installEventFilter(this);
        connect(side->list, &QListWidget::itemClicked, this, [this, side] { showNotes(*side); });
        connect(side->list, &QListWidget::itemDoubleClicked, this, [this, side] {
            // Put off because both moves refill the list whose signal is still being handled.
            m_context.desktop.defer(*this, [this, side] { side == &m_offered ? add() : takeBack(); });
        });
    }
}

QLayout* FieldLists::newButtons()
{
    const std::pair<const char*, Guard::Step> moves[] = {
        {"&Agregar >>", [this] { add(); }},
        {"&Quitar <<", [this] { takeBack(); }},
        {"&Todo >>", [this] { addAll(); }},
        {"To&do <<", [this] { reload(); }},
    };
    auto* column = new QVBoxLayout;
    for (const auto& [caption, action] : moves)
        column->addWidget(named(new kzcmdbutton(m_context, caption, action), {}, "Mueve la selección"));
    column->addStretch();
    return column;
}

void FieldLists::offer(const QStringList& descriptions)
{
    m_offered.entries = descriptions;
    m_chosen.entries.clear();
    m_offered.show(0);
    m_chosen.show(0);
}

void FieldLists::add()
{
    // currentRow() is -1 without a selection, which takeAt() must not be given.
    const int row = m_offered.list->currentRow();
    if (row < 0)
        return;
    m_chosen.entries.append(m_offered.entries.takeAt(row));
    // One past the end on purpose: with four entries, show(4) is cut to control value 4, the field
    // just appended.
    m_chosen.show(m_chosen.entries.size());
    // The same row now holds the next field, so pressing the button repeatedly takes the fields
    // one after another.
    m_offered.show(row);
    m_offered.list->setFocus();
    showNotes(m_offered);
}

void FieldLists::takeBack()
{
    const int row = m_chosen.list->currentRow();
    if (row < 0)
        return;
    // A field returns to the top of the offered list, not to its former place, and show(0) selects
    // it there.
    m_offered.entries.prepend(m_chosen.entries.takeAt(row));
    m_offered.show(0);
    m_chosen.show(row);
    m_chosen.list->setFocus();
    showNotes(m_chosen);
}

void FieldLists::addAll()
{
    if (m_offered.entries.isEmpty())
        return;
    // Offering afresh first brings back the fields already chosen, so that the swap moves the full
    // list in its offered order and leaves the left side empty.
    reload();
    m_chosen.entries.swap(m_offered.entries);
    m_offered.show(0);
    m_chosen.show(0);
}

void FieldLists::showNotes(const Side& side) const
{
    // value() gives an empty text for row -1, as after the last field has been moved away.
    m_context.desktop.notice(m_notesOn(side.entries.value(side.list->currentRow())));
}

// Dragging

bool FieldLists::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<QMouseEvent*>(event);
    if (!mouse)
        return false;
    if (event->type() == QEvent::MouseButtonPress)
        m_pressedAt = mouse->pos();
    if (event->type() == QEvent::MouseButtonRelease && std::exchange(m_dragging, false))
        drop(*mouse);
    if (event->type() != QEvent::MouseMove || !mouse->buttons().testFlag(Qt::LeftButton))
        return false;
    // Qt keeps sending moves to the widget where the button went down, so watched tells where the
    // drag began, not where the pointer is. That is also why isOver() works from the global
    // position.
    watched == m_offered.list->viewport() ? followDrag(*mouse) : reorder(*mouse);
    return true; // or the selection would follow the pointer
}

void FieldLists::followDrag(const QMouseEvent& move)
{
    const QPoint way = move.pos() - m_pressedAt;
    // Once begun, the drag lasts until the release, even if the pointer comes back within the
    // threshold.
    m_dragging = m_dragging || std::max(std::abs(way.x()), std::abs(way.y())) > DragThreshold;
    if (m_dragging) {
        m_offered.list->viewport()->setCursor(isOver(*m_offered.list, move)  ? Qt::DragCopyCursor
                                              : isOver(*m_chosen.list, move) ? Qt::DragMoveCursor
                                                                             : Qt::ForbiddenCursor);
    }
}

void FieldLists::drop(const QMouseEvent& release)
{
    m_offered.list->viewport()->unsetCursor();
    // add() takes the selected row, which is still the one pressed, because the moves in between
    // were swallowed.
    if (isOver(*m_chosen.list, release))
        m_context.desktop.defer(*this, [this] { add(); });
}

void FieldLists::reorder(const QMouseEvent& move)
{
    const int from = m_chosen.list->currentRow();
    const int to = m_chosen.list->indexAt(move.pos()).row();
    if (from < 0 || to < 0 || from == to)
        return;
    // Runs during the drag, not at its end. Moving from row 1 to row 3 shifts the entries between,
    // so the texts of rows 1 to 3 are rewritten; row 3 is then selected and is where the next move
    // starts from.
    m_chosen.entries.move(from, to);
    for (int row = std::min(from, to); row <= std::max(from, to);
         ++row) // in place, so that the list does not scroll
        m_chosen.list->item(row)->setText(m_chosen.entries[row]);
    m_chosen.list->setControlValue(to + 1);
}

} // namespace dolvex
