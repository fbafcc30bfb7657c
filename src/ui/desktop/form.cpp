#include "ui/desktop/form.h"

#include "ui/desktop/control.h"
#include "ui/desktop/desktop.h"

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QPushButton>
#include <QScopedValueRollback>

namespace dolvex {

Form::Form(Desktop& desktop)
    : m_desktop(desktop)
    , m_body(new QFrame)
{
    m_body->setAutoFillBackground(true);
    setWidget(m_body);
    setSystemMenu(nullptr);
    setFocusPolicy(Qt::NoFocus);
    setWindowIcon(QApplication::windowIcon());
    setTitleButtons(Qt::WindowCloseButtonHint);
}

Form* Form::of(const QWidget* widget)
{
    for (QWidget* parent = widget ? widget->parentWidget() : nullptr; parent;
         parent = parent->parentWidget()) {
        if (auto* form = qobject_cast<Form*>(parent))
            return form;
    }
    return nullptr;
}

QWidget* Form::body() const
{
    return m_body;
}

void Form::Refresh()
{
    refreshControls(*m_body);
}

bool Form::Release()
{
    m_desktop.dismiss(*this);
    return true;
}

Continuation Form::Error(const RuntimeError& error, int attempt)
{
    return m_desktop.guard().handle(error, attempt);
}

bool Form::perform(const Guard::Step& step)
{
    const QScopedValueRollback running(m_runningSteps, m_runningSteps + 1);
    return m_desktop.guard().run(
        step, [this](const RuntimeError& error, int attempt) { return Error(error, attempt); });
}

void Form::press(QAbstractButton& button)
{
    // A rule that takes back what was typed as it is handed on keeps the user, and the button is not pressed.
    const int refusals = m_desktop.refusals();
    if (!button.isEnabled() || !flushActiveControl() || m_desktop.refusals() != refusals)
        return;
    // The control that has the focus is left first. While the form waits for the keyboard, behind a form
    // that has closed and is still on the screen, none has it.
    if (button.isVisible() && button.focusPolicy() != Qt::NoFocus && !m_desktop.isKeyboardWaiting())
        button.setFocus(Qt::ShortcutFocusReason);
    // Behind whatever the control that has just been left has to say, and only if it lets the user go.
    m_desktop.deferCommand(button, [&button] { button.click(); });
}

QWidget* Form::activeControl() const
{
    // Qt keeps the form's focus also while no window system has said that the window has the keyboard, but
    // lets go of it when the form is taken off the screen.
    if (QWidget* focused = focusWidget(); focused && focused != this)
        return focused;
    return m_lastFocus ? m_lastFocus.data() : body();
}

bool Form::flushActiveControl()
{
    return handOver(&Control::flush);
}

bool Form::settleControls()
{
    // Its rules would have come first, had their turn come.
    if (auto* left = dynamic_cast<Control*>(std::exchange(m_left, nullptr).data()); left && !left->settle())
        return false;
    return handOver(&Control::settle);
}

bool Form::handOver(bool (Control::*step)())
{
    for (QWidget* widget = activeControl(); widget && widget != this; widget = widget->parentWidget()) {
        if (auto* control = dynamic_cast<Control*>(widget); control && !(control->*step)())
            return false;
    }
    return true;
}

void Form::placeAt(QPoint position)
{
    m_place = position;
    if (!isMaximized()) // moving a window takes that state from it
        move(position);
}

QSize Form::sizeHint() const
{
    // The caption is centred, so it needs the room of the title bar's boxes on both sides.
    const int captionWidth = fontMetrics().horizontalAdvance(windowTitle()) + 6 * fontMetrics().height();
    return QMdiSubWindow::sizeHint().expandedTo({captionWidth, 0});
}

void Form::fitInto(const QRect& room)
{
    if (isMaximized())
        return;
    QRect frame(isVisible() ? pos() : m_place.value_or(QPoint()), size().boundedTo(room.size()));
    if (AutoCenter || (!m_place && !isVisible()))
        frame.moveCenter(room.center());
    frame.moveTo(std::clamp(frame.x(), 0, room.width() - frame.width()),
                 std::clamp(frame.y(), 0, room.height() - frame.height()));
    setGeometry(frame);
}

/// The focus goes back to where it was, or else to the first control that takes it.
void Form::takeFocus()
{
    const auto takesFocus = [this](const QWidget* widget) {
        return m_body->isAncestorOf(widget) && widget->isVisible() && widget->isEnabled();
    };
    if (!m_lastFocus || !takesFocus(m_lastFocus)) {
        m_lastFocus = nullptr;
        for (QWidget* next = nextInFocusChain(); next != this && !m_lastFocus;
             next = next->nextInFocusChain()) {
            if (takesFocus(next) && (next->focusPolicy() & Qt::TabFocus))
                m_lastFocus = next;
        }
    }
    (m_lastFocus ? m_lastFocus.data() : this)->setFocus(Qt::OtherFocusReason);
}

void Form::setTitleButtons(Qt::WindowFlags hints)
{
    setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint | hints);
}

void Form::removeTitleBar()
{
    setWindowFlags(Qt::SubWindow | Qt::FramelessWindowHint);
    m_body->setFrameShape(QFrame::StyledPanel);
}

void Form::keyPressEvent(QKeyEvent* event)
{
    if (event->keyCombination() == (Qt::CTRL | Qt::Key_F4)) {
        requestClose();
    } else if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QMdiSubWindow::keyPressEvent(event);
    } else if (auto* focused = qobject_cast<QPushButton*>(focusWidget())) {
        focused->click();
    } else if (m_defaultButton) {
        perform([this] { press(*m_defaultButton); });
    } else {
        focusNextChild();
    }
}

void Form::closeEvent(QCloseEvent* event)
{
    event->ignore();
    requestClose();
}

void Form::requestClose()
{
    if (!windowFlags().testFlag(Qt::WindowCloseButtonHint))
        return;
    m_desktop.defer(*m_body, [this] {
        if (QueryUnload())
            m_desktop.dismiss(*this);
    });
}

} // namespace dolvex
