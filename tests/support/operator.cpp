/*
 * Plays a user's keys, clicks and drags into the program and hands control back to the test once
 * the program is idle. An input is queued as a call for the program's own event loop, then
 * settle() switches to the program's fiber, where that loop delivers it. A zero timer in the same
 * loop counts idle rounds and yields to the test after enough of them. Since the timer also fires
 * in nested loops, a modal form or message box that waits for an answer does not block the test.
 */
#include "support/operator.h"

#include "ui/desktop/message_box.h"

#include <QInputMethodEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <qpa/qplatformdrag.h>
#include <qpa/qwindowsysteminterface.h>

namespace dolvex {
namespace {

/// Layouts and repaints take a few rounds of the event loop after the last key.
constexpr int roundsUntilSettled = 3;
// In milliseconds, added to the time stamps of mouse events and never actually waited for.
constexpr int longerThanADoubleClick = 2000;

// Children are kept in stacking order, so the last box is the one in front.
const MessageBox* frontMessage(Desktop& desktop)
{
    const auto boxes = desktop.window().findChildren<MessageBox*>(Qt::FindDirectChildrenOnly);
    return boxes.isEmpty() ? nullptr : boxes.last();
}

// The value of the answer is the index, so the captions have to stay in the order of the
// enumerators.
QString captionOf(Answer answer)
{
    constexpr const char* captions[] = {"Aceptar", "Cancelar", "Sí", "No", "Anular", "Reintentar", "Omitir"};
    return captions[static_cast<int>(answer)];
}

Qt::Key keyOf(QChar character)
{
    switch (character.unicode()) {
    case '\n':
        return Qt::Key_Return;
    case '\t':
        return Qt::Key_Tab;
    case '\x1b':
        return Qt::Key_Escape;
    default:
        // Qt's key codes for such characters are those of the capitals: 'a' becomes 0x41, which is
        // Qt::Key_A.
        return static_cast<Qt::Key>(character.toUpper().unicode());
    }
}

/// What the keyboard types with \a key, as X reports it: Alt and a letter type the letter too.
QString textOf(QKeyCombination key)
{
    // Within this range the key code is the character's own code. A alone gives "a", Shift+A gives
    // "A", and Ctrl+A or F1 give no text.
    const bool isCharacter = key.key() >= Qt::Key_Space && key.key() <= Qt::Key_AsciiTilde;
    if (!isCharacter || key.keyboardModifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return {};
    const QChar character(key.key());
    return key.keyboardModifiers() & Qt::ShiftModifier ? character : character.toLower();
}

/// As an input method commits: only to a focus that says that it takes such text.
void commitComposed(const QString& text)
{
    QObject* focus = QGuiApplication::focusObject();
    QInputMethodQueryEvent takes(Qt::ImEnabled);
    if (!focus || !QCoreApplication::sendEvent(focus, &takes) || !takes.value(Qt::ImEnabled).toBool())
        return;
    QInputMethodEvent composed;
    composed.setCommitString(text);
    QCoreApplication::sendEvent(focus, &composed);
}

} // namespace

Operator::Operator(Desktop& desktop, Guard::Step program)
    : m_desktop(desktop)
    , m_fiber([&desktop, program = std::move(program)] {
        desktop.guard().run(program ? program : [&desktop] { desktop.runEventLoop(); });
    })
{
    desktop.window().resize(1024, 768);
    desktop.window().show();
    desktop.window().activateWindow();

    // This runs on the program's fiber, inside whichever event loop is current. One busy round
    // sets the count back to zero, so only three quiet rounds in a row hand control to the test.
    m_watch.callOnTimeout([this] {
        m_quietRounds = m_inputsOnTheirWay == 0 && m_desktop.isIdle() ? m_quietRounds + 1 : 0;
        if (m_quietRounds >= roundsUntilSettled)
            m_fiber.yield();
    });
    m_watch.start(0);
    settle();
}

// The watch stops first, as nothing else yields: the last resume() then comes back only when the
// body has ended. Shutting down the guard and closing an open popup come before it, so that the
// loops still waiting on the fiber can return.
Operator::~Operator()
{
    EXPECT_EQ(message().toStdString(), "") << "a message was left unanswered";
    m_watch.stop();
    m_desktop.guard().shutDown();
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
    m_fiber.resume();
}

// Inside a burst the inputs only pile up in the queue. Otherwise the count starts anew, or the
// quiet rounds from the time before would end the wait too early.
void Operator::settle()
{
    if (m_bursts > 0)
        return;
    m_quietRounds = 0;
    m_fiber.resume();
}

void Operator::post(std::function<void()> input)
{
    ++m_inputsOnTheirWay;
    QMetaObject::invokeMethod(
        &m_watch,
        [this, input = std::move(input)] {
            // Counted down before the input runs, not after: an input that opens a modal form does
            // not return until that form closes, and the program would seem busy all that time.
            --m_inputsOnTheirWay;
            input();
        },
        Qt::QueuedConnection);
}

void Operator::run(Guard::Step step)
{
    post([this, step = std::move(step)] { m_desktop.guard().run(step); });
    settle();
}

// Press and release are queued separately, so the release still arrives when the press has opened
// a form with an event loop of its own.
void Operator::postKey(QKeyCombination key, const QString& text)
{
    QWindow* window = m_desktop.window().windowHandle();
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
        post([=] { qt_handleKeyEvent(window, type, key.key(), key.keyboardModifiers(), text); });
}

void Operator::type(const QString& text)
{
    // Enter carries the text "\r", as from a real keyboard. A capital comes with its text but
    // without the Shift modifier.
    for (const QChar character : text)
        postKey(keyOf(character), character == '\n' ? QChar('\r') : character);
    settle();
}

void Operator::press(QKeyCombination key)
{
    postKey(key, textOf(key));
    settle();
}

void Operator::compose(const QString& text)
{
    post([text] { commitComposed(text); });
    settle();
}

void Operator::composeBehind(QKeyCombination key, const QString& text)
{
    QWindow* window = m_desktop.window().windowHandle();
    post([=] {
        using System = QWindowSystemInterface;
        // Asynchronous delivery leaves the key in Qt's queue, while the composed text is sent
        // directly and so reaches the focus first.
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            System::handleKeyEvent<System::AsynchronousDelivery>(window, type, key.key(),
                                                                 key.keyboardModifiers(), textOf(key));
        }
        commitComposed(text);
    });
    settle();
}

void Operator::postMouse(QWidget* widget, QPoint point, QEvent::Type type, Qt::MouseButton button)
{
    // The window and positions are worked out when the event is posted, not when it is delivered,
    // so within a burst they do not follow what earlier inputs move.
    QWindow* window = widget->window()->windowHandle();
    const QPoint local = widget->mapTo(widget->window(), point);
    const QPoint global = widget->mapToGlobal(point);
    // Qt wants the state after the event: a press has the button both held and changed, a release
    // only changed, and a move only held.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    const Qt::MouseButton changed = type == QEvent::MouseMove ? Qt::NoButton : button;
    post([=, time = ++m_mouseTime] {
        qt_handleMouseEvent(window, local, global, held, changed, type, {}, time);
    });
}

void Operator::click(QWidget* widget, std::optional<QPoint> point, Qt::MouseButton button)
{
    ASSERT_TRUE(widget && widget->isVisible());
    // Keeps this press apart from the one before, which Qt would otherwise join with it into a
    // double click.
    m_mouseTime += longerThanADoubleClick;
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        postMouse(widget, point.value_or(widget->rect().center()), type, button);
    settle();
}

void Operator::wheel(QWidget* widget, int notches, std::optional<QPoint> point)
{
    ASSERT_TRUE(widget && widget->isVisible());
    QWindow* window = widget->window()->windowHandle();
    const QPoint at = point.value_or(widget->rect().center());
    const QPoint local = widget->mapTo(widget->window(), at);
    const QPoint global = widget->mapToGlobal(at);
    // A notch of a wheel is 15 degrees, given in eighths of a degree; towards the user is negative.
    post([=, time = ++m_mouseTime] {
        QWindowSystemInterface::handleWheelEvent(window, time, local, global, {}, {0, -120 * notches});
    });
    settle();
}

void Operator::mouseDown(QWidget* widget)
{
    ASSERT_TRUE(widget && widget->isVisible());
    m_mouseTime += longerThanADoubleClick;
    postMouse(widget, widget->rect().center(), QEvent::MouseButtonPress, Qt::LeftButton);
    settle();
}

void Operator::mouseUp(QWidget* widget)
{
    postMouse(widget, widget->rect().center(), QEvent::MouseButtonRelease, Qt::LeftButton);
    settle();
}

void Operator::doubleClick(QWidget* widget, std::optional<QPoint> point)
{
    click(widget, point);
    // Takes back the gap that click() is about to add. Starting from 0, the first press is stamped
    // 2001 and its release 2002; the second press follows at 2003, close enough for Qt to make a
    // double click of it.
    m_mouseTime -= longerThanADoubleClick;
    click(widget, point);
}

void Operator::drag(QWidget* widget, QPoint from, QPoint to)
{
    m_mouseTime += longerThanADoubleClick;
    postMouse(widget, from, QEvent::MouseButtonPress, Qt::LeftButton);
    postMouse(widget, to, QEvent::MouseMove, Qt::LeftButton);
    postMouse(widget, to, QEvent::MouseButtonRelease, Qt::LeftButton);
    settle();
}

void Operator::drop(QWidget* widget, const QString& text)
{
    ASSERT_TRUE(widget && widget->isVisible());
    QWindow* window = widget->window()->windowHandle();
    const QPoint local = widget->mapTo(widget->window(), widget->rect().center());
    post([=] {
        using System = QWindowSystemInterface;
        QMimeData dragged;
        dragged.setText(text);
        // The drag has to come first, since Qt passes a drop only to a widget that has accepted
        // the drag over it. Both calls are finished before the local data goes.
        System::handleDrag(window, &dragged, local, Qt::CopyAction, Qt::LeftButton, {});
        System::handleDrop(window, &dragged, local, Qt::CopyAction, Qt::LeftButton, {});
    });
    settle();
}

void Operator::turnToAnotherProgram()
{
    // A null window means that none of the program's windows is active.
    post([] {
        QWindowSystemInterface::handleWindowActivated<QWindowSystemInterface::SynchronousDelivery>(
            nullptr, Qt::ActiveWindowFocusReason);
    });
    settle();
}

void Operator::inOneBurst(const std::function<void()>& inputs)
{
    // A counter rather than a flag, so that bursts can be nested and only the outermost one lets
    // the program go on.
    ++m_bursts;
    inputs();
    --m_bursts;
    settle();
}

QString Operator::message() const
{
    const MessageBox* box = frontMessage(m_desktop);
    return box ? box->message().text : QString();
}

testing::AssertionResult Operator::answers(const QString& fragment, Answer answer)
{
    const MessageBox* box = frontMessage(m_desktop);
    if (!box || !message().contains(fragment))
        return testing::AssertionFailure() << "the message showing is \"" << message().toStdString() << '"';
    for (QPushButton* button : box->findChildren<QPushButton*>()) {
        if (button->text().remove('&') == captionOf(answer)) {
            // The click returns once the program has dealt with the answer, which may have
            // destroyed the box and its buttons, so neither is touched afterwards.
            click(button);
            return testing::AssertionSuccess();
        }
    }
    return testing::AssertionFailure() << "the message has no button " << captionOf(answer).toStdString();
}

} // namespace dolvex
