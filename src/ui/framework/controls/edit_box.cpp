#include "ui/framework/controls/edit_box.h"

#include "ui/framework/menus.h"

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

} // namespace dolvex
