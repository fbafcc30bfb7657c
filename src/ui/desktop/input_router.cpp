#include "ui/desktop/input_router.h"

#include "ui/desktop/control.h"
#include "ui/desktop/desktop.h"
#include "ui/desktop/form.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScopedValueRollback>
#include <QWindow>
#include <qpa/qwindowsysteminterface.h>

namespace dolvex {
namespace {

template <typename T>
T takeFirst(std::deque<T>& queue)
{
    T first = std::move(queue.front());
    queue.pop_front();
    return first;
}

bool isAccessKey(const QString& caption, QKeyCombination key)
{
    return QKeySequence::mnemonic(caption) == QKeySequence(key);
}

QAbstractButton* buttonWithAccessKey(const Form& form, QKeyCombination key)
{
    for (QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        if (button->isVisible() && button->isEnabled() && isAccessKey(button->text(), key))
            return button;
    }
    return nullptr;
}

QAction* actionWithShortcut(const QList<QAction*>& actions, QKeyCombination key)
{
    for (QAction* action : actions) {
        if (!action->isEnabled())
            continue;
        if (action->shortcut() == QKeySequence(key))
            return action;
        if (QAction* inside = action->menu() ? actionWithShortcut(action->menu()->actions(), key) : nullptr)
            return inside;
    }
    return nullptr;
}

bool triggerShortcut(const QList<QAction*>& actions, QKeyCombination key)
{
    QAction* action = actionWithShortcut(actions, key);
    if (action)
        action->trigger();
    return action != nullptr;
}

bool offerToForm(Form& form, QKeyCombination key)
{
    if (QAbstractButton* button = buttonWithAccessKey(form, key)) {
        form.perform([&] { form.press(*button); });
        return true;
    }
    return triggerShortcut(form.actions(), key);
}

bool offerToMenu(QMenuBar& bar, QKeyCombination key)
{
    for (QAction* pad : bar.actions()) {
        if (pad->isEnabled() && isAccessKey(pad->text(), key)) {
            bar.setActiveAction(pad);
            const QList<QAction*> bars = pad->menu() ? pad->menu()->actions() : QList<QAction*>();
            if (const auto first = std::ranges::find_if(bars, &QAction::isEnabled); first != bars.end())
                pad->menu()->setActiveAction(*first);
            return true;
        }
    }
    return triggerShortcut(bar.actions(), key);
}

bool isKey(const QEvent& event)
{
    return event.type() == QEvent::ShortcutOverride || event.type() == QEvent::KeyPress
           || event.type() == QEvent::KeyRelease;
}

bool isPopup(const QObject* object)
{
    return object->isWindowType() && static_cast<const QWindow*>(object)->type() == Qt::Popup;
}

/// An Alt key that no command has taken types nothing. Qt would type its letter into the box with the focus,
/// and a cashier's Alt+I out of habit would end up in a note, or in front of the next scan. AltGr is no Alt
/// key: X reports it as a group switch, and Windows as Ctrl+Alt, so what it types still arrives. In an open
/// menu, Alt and a letter still choose the bar with that access key.
bool typesNothing(Qt::KeyboardModifiers modifiers, const QObject& receiver)
{
    const bool isAlt = (modifiers & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier;
    return isAlt && !qobject_cast<const QMenu*>(&receiver);
}

/// One of the system's dialogs gets its keys from Qt, which has offered them to its access keys by then.
bool dropStrayText(QObject& receiver, const QEvent& event)
{
    if (event.type() != QEvent::KeyPress || !receiver.isWidgetType())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(event);
    if (key.text().isEmpty() || !typesNothing(key.modifiers(), receiver))
        return false;
    QKeyEvent withoutText(key.type(), key.key(), key.modifiers(), QString(), key.isAutoRepeat());
    QCoreApplication::sendEvent(&receiver, &withoutText);
    return true;
}

} // namespace

InputRouter::InputRouter(Desktop& desktop)
    : m_desktop(desktop)
{
    qApp->installEventFilter(this);
    connect(&desktop.keyboard(), &Keyboard::keysQueued, this, &InputRouter::wake);
}

void InputRouter::defer(QWidget& owner, Guard::Step action, bool isCommand)
{
    m_deferred.push_back({&owner, std::move(action), isCommand ? std::optional(m_refusals) : std::nullopt});
    wake();
}

// Turns

bool InputRouter::isSettled() const
{
    return !m_peeking && !m_catchingUp && !m_desktop.isUnwinding();
}

bool InputRouter::hasPlanned() const
{
    return (!m_deferred.empty() || !m_desktop.keyboard().m_queued.empty()) && !m_desktop.isPrompting();
}

/// A message box takes the user's keys only; what the program had planned waits for the answer.
bool InputRouter::hasTurn() const
{
    return !m_typed.empty() || hasPlanned();
}

void InputRouter::wake()
{
    const bool anythingWaits =
        !m_typed.empty() || !m_deferred.empty() || !m_desktop.keyboard().m_queued.empty();
    if (!anythingWaits && !m_awake)
        releasePaint();
    if (!anythingWaits || std::exchange(m_awake, true))
        return;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_awake = false;
            releasePaint();
            takeTurn();
        },
        Qt::QueuedConnection);
}

/// One thing at a time, and from the event loop: it may open a modal form and not return for hours. That
/// is also why the next turn is asked for before this one is taken.
void InputRouter::takeTurn()
{
    if (!isSettled() || !hasTurn())
        return;
    const bool prompting = m_desktop.isPrompting();
    if (!prompting && !m_deferred.empty())
        return runDeferred();

    std::deque<KeyStroke>& queued = m_desktop.keyboard().m_queued;
    const bool isTyped = prompting || queued.empty();
    const KeyStroke stroke = takeFirst(isTyped ? m_typed : queued);
    if (isTyped)
        m_desktop.hideClosedForms(); // the user deals with what the screen shows
    wake();
    if (!prompting || !m_shield || !m_shield->holdsBack(stroke))
        deliver(stroke);
}

void InputRouter::shielding(MessageBox& box, const Guard::Step& wait)
{
    // Queued keys mean that the capture goes on behind the message. Anywhere else a late scan could land in
    // an amount, or press a button.
    const bool captureGoesOn = !m_desktop.keyboard().m_queued.empty();
    ScanShield shield(box, captureGoesOn, [this](const KeyStroke& letter) { deliver(letter); });
    if (captureGoesOn)
        shield.holdTypedAhead(std::exchange(m_typed, {}));

    const QScopedValueRollback shielded(m_shield, &shield);
    wait();
    if (captureGoesOn)
        m_typed.insert(m_typed.begin(), shield.held().begin(), shield.held().end());
    wake();
}

void InputRouter::runDeferred()
{
    const Deferred deferred = takeFirst(m_deferred);
    wake();
    // A command waits behind the rules of the control that it leaves, and goes on only if none has refused
    // since.
    const bool refused = deferred.refusalsBefore && *deferred.refusalsBefore != m_refusals;
    if (!deferred.owner || refused)
        return;
    const Form* form = Form::of(deferred.owner);
    if (!form || form->isOpen())
        m_desktop.perform(*deferred.owner, deferred.action);
}

/// What the program has planned, such as the next form after this one, changes the screen again at once:
/// the window is painted once it is done, and not at each step on the way. What the user types is painted
/// as it comes, and a paint never waits longer than a frame, however many steps follow one another.
bool InputRouter::holdPaint()
{
    constexpr int frame = 16;
    // The turn on its way lets the paint go, and so does the return from a modal form that has closed, whose
    // caller goes on to what comes next.
    const bool comesNext = (m_awake && hasPlanned()) || m_desktop.isUnwinding();
    if (!comesNext || (m_paintHeld && m_paintHeldSince.hasExpired(frame)))
        return false;
    if (!std::exchange(m_paintHeld, true))
        m_paintHeldSince.start();
    return true;
}

void InputRouter::releasePaint()
{
    if (std::exchange(m_paintHeld, false))
        QCoreApplication::postEvent(&m_desktop.window(), new QEvent(QEvent::UpdateRequest),
                                    Qt::LowEventPriority);
}

bool InputRouter::takeEscape()
{
    {
        const QScopedValueRollback peeking(m_peeking, true);
        QCoreApplication::processEvents(QEventLoop::X11ExcludeTimers | QEventLoop::ExcludeSocketNotifiers);
    }
    const auto escape = std::ranges::find_if(m_typed, [](const KeyStroke& stroke) {
        return stroke.type == QEvent::KeyPress && stroke.combination.key() == Qt::Key_Escape;
    });
    const bool found = escape != m_typed.end();
    if (found)
        m_typed.erase(escape);
    wake();
    return found;
}

// Events on their way from the window system

bool InputRouter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::UpdateRequest && watched == &m_desktop.window()) {
        if (holdPaint())
            return true;
        m_desktop.hideClosedForms();
        return false;
    }
    if (event->type() == QEvent::InputMethod)
        return filterComposed(*watched, static_cast<QInputMethodEvent&>(*event));
    // One of the system's dialogs has the keyboard and the mouse to itself, and a menu or a drop-down list
    // the mouse. Its keys wait their turn like any other, or they would overtake those typed before it
    // opened.
    const bool isOurs = watched == m_desktop.window().windowHandle();
    if (QApplication::activeModalWidget())
        return dropStrayText(*watched, *event);
    if (isOurs && (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress))
        takeKeyboard();
    // At a message, Qt's own access keys would open the menu behind it, or click a button only after a delay.
    if (event->type() == QEvent::ShortcutOverride && m_desktop.isPrompting())
        return filterKey(*event);
    if (isKey(*event))
        return (isOurs || isPopup(watched)) && filterKey(*event);
    if (!isOurs || QApplication::activePopupWidget())
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::Wheel:
        return filterMouse(*event);
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return filterDrop(static_cast<QDropEvent&>(*event));
    case QEvent::ContextMenu:
    case QEvent::Close:
        if (isSettled() && !m_desktop.isPrompting())
            return false;
        event->ignore();
        return true;
    default:
        return false;
    }
}

/// On an X server without a window manager the keys go to the window under the pointer, and nobody ever
/// says that it has the keyboard. Qt would then send no control a focus event: a box that is left would
/// keep what was typed in it, and its rules would not run. A key or a click is proof enough.
void InputRouter::takeKeyboard()
{
    if (!QApplication::activeWindow())
        QApplication::setActiveWindow(&m_desktop.window());
}

bool InputRouter::filterKey(QEvent& event)
{
    event.accept();
    if (event.type() == QEvent::ShortcutOverride)
        return true;

    const auto& key = static_cast<const QKeyEvent&>(event);
    const bool isNext = !hasTurn();
    m_typed.push_back({key.type(), key.keyCombination(), key.text(), key.isAutoRepeat()});
    if (isNext)
        takeTurn(); // at once, so that a click behind it cannot overtake it
    else
        wake();
    return true;
}

/// What an input method composes, such as a dead key's accent on the letter after it, comes past the keys and
/// straight to the focus of that moment. It waits its turn with the keys instead, or a dead key typed right
/// after an arrow would put its letter in the cell that is being left. Qt lets it into a read-only box too.
bool InputRouter::filterComposed(QObject& receiver, QInputMethodEvent& input)
{
    if (isReadOnly(receiver)) {
        input.ignore();
        return true;
    }
    const bool isOnlyText = !input.commitString().isEmpty() && input.preeditString().isEmpty()
                            && input.attributes().isEmpty() && input.replacementLength() == 0;
    const auto* widget = qobject_cast<const QWidget*>(&receiver);
    if (m_composing || !isOnlyText || !widget || widget->window() != &m_desktop.window()
        || QApplication::activeModalWidget())
        return false;

    input.accept();
    // Qt composes as it reads the keys from the window system, and hands the letter over at once. The keys
    // read before it may still wait to be dispatched: they join the queue first, and nothing is dealt with
    // until the letter is in line behind them.
    {
        const QScopedValueRollback catchingUp(m_catchingUp, true);
        QWindowSystemInterface::flushWindowSystemEvents();
    }
    const bool isNext = !hasTurn();
    m_typed.push_back({QEvent::InputMethod, {}, input.commitString()});
    if (isNext)
        takeTurn();
    else
        wake();
    return true;
}

/// A click waits for the keys typed before it, or it would press Aceptar before the password has arrived.
bool InputRouter::filterMouse(QEvent& event)
{
    if (!m_replaying && (m_catchingUp || (isSettled() && !m_typed.empty()))) {
        m_typed.push_back({event.type(), {}, {}, false, std::shared_ptr<const QEvent>(event.clone())});
        wake();
        return true;
    }
    if (event.type() == QEvent::MouseButtonRelease) {
        // The press took the focus from a control, whose rules come before the button's click, and which may
        // refuse to be left. The button then is no longer down, and the release clicks nothing; nor where a
        // rule has asked something before the release came, and its message or form blocks the button.
        const Press press = std::exchange(m_press, {});
        while (isSettled() && !m_desktop.isPrompting() && !m_deferred.empty())
            runDeferred();
        if (auto* button = qobject_cast<QAbstractButton*>(press.pressed.data());
            button && (press.refusalsBefore != m_refusals || m_desktop.isBlocked(button)))
            button->setDown(false);
        return m_peeking;
    }
    const QPoint position = static_cast<const QSinglePointEvent&>(event).position().toPoint();
    QWidget* pressed = m_desktop.window().childAt(position);
    if (!isSettled() || m_desktop.isBlocked(pressed))
        return true;
    m_desktop.hideClosedForms();
    m_desktop.clearNotice();
    if (event.type() != QEvent::Wheel)
        m_press = {pressed, m_refusals};
    return false;
}

/// A drop types into the control under it, which it enters as a click would: not while that is blocked or a
/// turn is being taken, and only once the window has the keyboard.
bool InputRouter::filterDrop(QDropEvent& event)
{
    if (!isSettled() || m_desktop.isBlocked(m_desktop.window().childAt(event.position().toPoint()))) {
        event.ignore();
        return true;
    }
    if (event.type() == QEvent::Drop)
        takeKeyboard();
    return false;
}

// Keys

void InputRouter::deliver(const KeyStroke& stroke)
{
    if (stroke.click)
        return replay(*stroke.click);
    const QKeyCombination key = stroke.combination;
    QWidget* popup = QApplication::activePopupWidget();
    if (stroke.type == QEvent::KeyPress && !popup && !m_desktop.isPrompting()) {
        m_desktop.clearNotice();
        if (runCommand((key.keyboardModifiers() & ~Qt::KeypadModifier) | key.key()))
            return;
    }

    QWidget* owner = popup ? popup : &m_desktop.window();
    QWidget* target = owner->focusWidget() ? owner->focusWidget() : owner;
    if (stroke.type == QEvent::InputMethod) {
        if (popup || !m_desktop.isBlocked(target))
            compose(*target, stroke.text);
    } else if (popup || !m_desktop.isBlocked(target)) {
        const QString text = typesNothing(key.keyboardModifiers(), *target) ? QString() : stroke.text;
        QKeyEvent event(stroke.type, key.key(), key.keyboardModifiers(), text, stroke.autoRepeat);
        QCoreApplication::sendEvent(target, &event);
    }
    if (popup && !QApplication::activePopupWidget())
        leaveMenuBar();
}

/// The click comes again from the window system, as it would have come if no key had been on its way.
void InputRouter::replay(const QEvent& click)
{
    const std::unique_ptr<QEvent> again(click.clone());
    const QScopedValueRollback replaying(m_replaying, true);
    QCoreApplication::sendEvent(m_desktop.window().windowHandle(), again.get());
}

void InputRouter::compose(QWidget& target, const QString& text)
{
    QInputMethodEvent composed;
    composed.setCommitString(text);
    const QScopedValueRollback composing(m_composing, true);
    QCoreApplication::sendEvent(&target, &composed);
}

/// Esc in a menu leaves Qt's menu bar with the keyboard, and shows nothing of it where its window is not the
/// active one. The letters of a scan would then open menus, and its Enter run a bar. The control that had
/// the focus gets the keys again instead.
void InputRouter::leaveMenuBar()
{
    QMenuBar& bar = m_desktop.menus().bar();
    if (!bar.hasFocus())
        return;
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &escape);
}

bool InputRouter::runCommand(QKeyCombination key)
{
    if (const Guard::Step bound = m_desktop.keyboard().binding(key)) {
        m_desktop.guard().run(bound);
        return true;
    }
    const bool isFunctionKey = key.key() >= Qt::Key_F1 && key.key() <= Qt::Key_F35;
    if (!isFunctionKey && !(key.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;

    Form* form = m_desktop.activeForm();
    QMenuBar& bar = m_desktop.menus().bar();
    return (form && offerToForm(*form, key)) || (bar.isEnabled() && offerToMenu(bar, key));
}

} // namespace dolvex
