#include "ui/framework/controls/edit_box.h"

#include "ui/framework/menus.h"

#include <QMimeData>

namespace dolvex {

kzeditbox::kzeditbox(Context& context, ControlSource source)
    : Bound(context, std::move(source))
{
    setTabChangesFocus(true);
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (onChange)
            this->context().desktop.defer(*this, onChange);
    });
    BoundControl::Refresh();
}

void kzeditbox::setLocked(bool locked)
{
    BoundControl::setLocked(locked);
    setReadOnly(locked);
}

void kzeditbox::display(const Value& value)
{
    if (toPlainText() != value.text())
        setPlainText(value.text());
}

void kzeditbox::keyPressEvent(QKeyEvent* event)
{
    if (event->keyCombination() == (Qt::CTRL | Qt::Key_R) && !isReadOnly())
        return redo();
    QPlainTextEdit::keyPressEvent(event);
}

void kzeditbox::contextMenuEvent(QContextMenuEvent* event)
{
    selectAll();
    meme(*this, event->globalPos());
}

/// X's clipboard offers no format at all while nobody owns it, as on a till that has copied nothing yet, and
/// Qt 6.4 then reads the first of none: a paste or a drop of nothing would end the program.
void kzeditbox::insertFromMimeData(const QMimeData* source)
{
    if (!source->formats().isEmpty())
        QPlainTextEdit::insertFromMimeData(source);
}

} // namespace dolvex
