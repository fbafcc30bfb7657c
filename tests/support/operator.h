#pragma once

#include "support/fiber.h"
#include "ui/desktop/desktop.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace dolvex {

/// The person at the keyboard. Keys and clicks enter where those of the window system do.
///
/// The program runs on a fiber of its own, so it can wait inside modal forms and message boxes while the test
/// goes on in a straight line. Every call returns once the program has nothing left to do. In between, a test
/// may look at anything; whatever could open a form or a message goes through run().
class Operator {
public:
    /// Starts \a program under the guard; by default the program is just the event loop.
    explicit Operator(Desktop& desktop, Guard::Step program = {});
    /// Fails the test if a message is still waiting, and ends the program at once.
    ~Operator();

    /// Has the program run \a step, as a timer would.
    void run(Guard::Step step);
    bool hasProgramEnded() const { return m_fiber.hasEnded(); }

    /// All in one burst, as from a scanner: no key waits for the program. "\n", "\t" and "\x1b" are Enter,
    /// Tab and Esc.
    void type(const QString& text);
    /// With the text that a keyboard gives the key: Alt+I types an "i" where nothing takes it.
    void press(QKeyCombination key);
    /// What an input method hands the control with the focus, such as a dead key's accent on the letter after
    /// it. It arrives past the keys, and only where the control says that it takes such text.
    void compose(const QString& text);
    /// Qt composes as it reads the keys from the window system, so its letter overtakes \a key, which was
    /// read before it and waits to be dispatched.
    void composeBehind(QKeyCombination key, const QString& text);

    /// In the middle of the widget, unless a point in it is given.
    void click(QWidget* widget, std::optional<QPoint> point = {}, Qt::MouseButton button = Qt::LeftButton);
    void doubleClick(QWidget* widget, std::optional<QPoint> point = {});
    /// Turns the wheel by \a notches with the pointer over the widget, in its middle unless a point in it is
    /// given; towards the user, as for the rows further on, where \a notches is positive.
    void wheel(QWidget* widget, int notches, std::optional<QPoint> point = {});
    /// The two halves of a click, for what the program does in between.
    void mouseDown(QWidget* widget);
    void mouseUp(QWidget* widget);
    void drag(QWidget* widget, QPoint from, QPoint to);
    /// Text dragged from another program and dropped in the middle of \a widget, as the window system hands
    /// it over.
    void drop(QWidget* widget, const QString& text);
    /// Another program takes the keyboard, as when its window is clicked: the program's window is active no
    /// more.
    void turnToAnotherProgram();
    /// Sends all that \a inputs types and clicks before the program deals with any of it, as a hand that is
    /// quicker than the program.
    void inOneBurst(const std::function<void()>& inputs);

    /// Checks that a message holding \a fragment is showing, and clicks the button that gives \a answer.
    [[nodiscard]] testing::AssertionResult answers(const QString& fragment, Answer answer = Answer::Ok);
    /// The text of the message that is showing; empty when there is none.
    QString message() const;

private:
    void post(std::function<void()> input);
    void postKey(QKeyCombination key, const QString& text);
    void postMouse(QWidget* widget, QPoint point, QEvent::Type type, Qt::MouseButton button);
    void settle();

    Desktop& m_desktop;
    QTimer m_watch;
    Fiber m_fiber;
    int m_inputsOnTheirWay = 0;
    int m_bursts = 0;
    int m_quietRounds = 0;
    int m_mouseTime = 0;
};

} // namespace dolvex
