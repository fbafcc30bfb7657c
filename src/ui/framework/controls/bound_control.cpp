#include "ui/framework/controls/bound_control.h"

#include "ui/desktop/form.h"

namespace dolvex {

bool isUsersMove(Qt::FocusReason reason, const Desktop& desktop)
{
    return !desktop.isMovingFocus() && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason
           && reason != Qt::MenuBarFocusReason;
}

BoundControl::BoundControl(QWidget& widget, Context& context, ControlSource source)
    : m_widget(widget)
    , m_context(context)
    , m_desktop(context.desktop)
    , m_source(std::move(source))
{
    // A disabled control keeps the window's background; only its text turns grey.
    QPalette colours = widget.palette();
    colours.setBrush(QPalette::Disabled, QPalette::Base, colours.brush(QPalette::Active, QPalette::Base));
    widget.setPalette(colours);
}

Value BoundControl::controlValue() const
{
    return isEdited() ? entered().value_or(Value()) : m_source.read();
}

void BoundControl::setControlValue(const Value& value)
{
    m_source.write(value);
    Refresh();
}

void BoundControl::Refresh()
{
    const QSignalBlocker notTheUsersChange(m_widget);
    display(m_source.read());
    m_entryAtRefresh = entered();
}

bool BoundControl::flush()
{
    if (!isEdited())
        return true;
    const std::optional<Value> value = entered();
    if (!value || !m_source.write(*value))
        return false;
    m_unchecked = onLeave.checks();
    Refresh();
    return true;
}

bool BoundControl::settle()
{
    if (!flush())
        return false;
    return (!m_unchecked && !m_leaving) || check();
}

bool BoundControl::check()
{
    m_unchecked = false;
    m_leaving = false;
    if (onLeave())
        return true;
    refuse();
    return false;
}

void BoundControl::valueChosen()
{
    if (!isEdited())
        return;
    const bool written = perform([this] {
        if (!flush())
            return Refresh();
        InteractiveChange();
        if (onChange)
            onChange();
    });
    if (!written)
        perform([this] { Refresh(); });
}

void BoundControl::focusLost(Qt::FocusReason reason)
{
    if (!isUsersMove(reason, m_desktop))
        return;
    bool taken = false;
    perform([&] { taken = flush(); });
    if (!taken) {
        // What is no value is dropped, and the user stays, though not in the middle of Qt's change of focus.
        m_desktop.beep();
        m_desktop.refuseLeave();
        Refresh();
        m_desktop.defer(m_widget, [this] { takeFocusBack(); });
        return;
    }
    // Not in the middle of Qt's change of focus either: the rule may ask something, or open a form.
    if (!onLeave)
        return;
    if (!onLeave.checks())
        return m_desktop.defer(m_widget, [this] { onLeave(); });
    // A save or a close that comes before its turn runs it first, and then it does not run again.
    m_leaving = true;
    if (Form* form = Form::of(&m_widget))
        form->noteLeft(m_widget);
    m_desktop.defer(m_widget, [this] {
        if (m_leaving)
            check();
    });
}

void BoundControl::refuse()
{
    m_desktop.refuseLeave();
    takeFocusBack();
    // Out of sight, behind the page that was turned to as the control was left, it takes the focus once it
    // can.
    if (!m_widget.isVisible())
        m_desktop.defer(m_widget, [this] { takeFocusBack(); });
}

void BoundControl::takeFocusBack()
{
    Refresh();
    if (m_widget.isVisible() && !m_desktop.isBlocked(&m_widget))
        m_widget.setFocus(Qt::OtherFocusReason);
}

bool BoundControl::enterForDrop()
{
    if (isReadOnly(m_widget))
        return false;
    if (!m_widget.hasFocus())
        m_widget.setFocus(Qt::OtherFocusReason);
    return m_widget.hasFocus();
}

bool BoundControl::refuses(const QEvent& event) const
{
    if (!m_locked)
        return false;
    if (event.type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent&>(event).key();
        return key != Qt::Key_Tab && key != Qt::Key_Backtab;
    }
    return event.type() == QEvent::MouseButtonPress || event.type() == QEvent::MouseButtonDblClick
           || event.type() == QEvent::Wheel || event.type() == QEvent::InputMethod;
}

} // namespace dolvex
