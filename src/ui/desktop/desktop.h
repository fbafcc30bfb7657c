#pragma once

#include "base/prompter.h"
#include "ui/desktop/input_router.h"
#include "ui/desktop/main_window.h"
#include "ui/desktop/menu_stack.h"

#include <QPointer>

#include <memory>

class QEventLoop;

namespace dolvex {

class Form;
class MessageBox;

/// The main window with its stack of forms, and the user as the rest of the program sees them.
///
/// A modal form blocks the forms that were open before it, whatever else is in the form area, and the main
/// menu. Toolbars and global keys stay live. A message box blocks everything.
class Desktop final : public QObject, public Prompter {
    Q_OBJECT

public:
    Desktop();
    ~Desktop() override;

    MainWindow& window() { return m_window; }
    Keyboard& keyboard() { return m_keyboard; }
    MenuStack& menus() { return m_menus; }
    Guard& guard() { return m_guard; }

    /// @name The event loop
    /// Everything that waits for the user throws Shutdown when the program is ending at once.
    /// @{
    /// Deals with events until releaseEventLoop().
    void runEventLoop();
    void releaseEventLoop();
    /// Runs \a step under the guard, and under the error handling of the form that \a owner is part of.
    bool perform(const QWidget& owner, const Guard::Step& step);
    /// The same once the running action is over, before the next key; dropped if its form has closed by then.
    void defer(QWidget& owner, Guard::Step step) { m_router.defer(owner, std::move(step)); }
    /// The same for what the user asked for as a control was left: dropped if the control refuses before then
    /// to be left.
    void deferCommand(QWidget& owner, Guard::Step command)
    {
        m_router.defer(owner, std::move(command), true);
    }
    /// The control that the user was leaving keeps the focus. The commands that wait behind its rules are
    /// dropped, and so is the click that took the focus from it.
    void refuseLeave() { m_router.refuseLeave(); }
    /// How many times that has happened so far; a step that was refused once does not go on to ask again.
    int refusals() const { return m_router.refusals(); }
    /// True while no key or deferred step is waiting for its turn.
    bool isIdle() const { return m_router.isIdle() && !isUnwinding(); }
    /// @}

    /// @name Forms
    /// @{
    /// Opens \a form as a modal one, and returns when it has closed and the form under it is active again.
    void exec(Form& form);
    /// Opens \a form without waiting. It is deleted some time after it has closed.
    void show(std::unique_ptr<Form> form);
    /// Brings a form to the front, unless it is blocked.
    void activate(Form& form);
    /// Closes a form without asking it.
    void dismiss(Form& form);
    /// Closes every form, the frontmost first, without asking any.
    void dismissAll();

    /// In the order in which they were opened.
    const std::vector<Form*>& forms() const { return m_forms; }
    Form* activeForm() const { return m_fronts.empty() ? nullptr : m_fronts.back(); }
    /// The form that was active before the active one; null when there is none.
    Form* formBehind() const { return m_fronts.size() < 2 ? nullptr : m_fronts[m_fronts.size() - 2]; }
    /// The last form opened under that window name; null when there is none.
    Form* findWindow(const QString& name) const;
    bool isBlocked(const QWidget* widget) const;
    /// Puts \a home behind all forms, as large as their area. It has the keyboard while no form is open.
    void setHome(QWidget& home);
    /// Gives the keyboard back to the active form, from a toolbar for instance.
    void focusActiveForm();
    /// True while the desktop itself shifts the focus, which is not the user leaving a control.
    bool isMovingFocus() const { return m_movingFocus; }
    /// Takes the forms that have closed since the last frame off the screen, and gives the active form the
    /// keyboard if it waits for that; to be called as the next frame is painted, and before what the user
    /// does is dealt with.
    void hideClosedForms();
    /// True while the active form waits for the closed forms to leave the screen before it takes the
    /// keyboard.
    bool isKeyboardWaiting() const { return m_focusWaits; }
    /// @}

    /// @name Prompter
    /// A notice also goes away with the user's next key or click.
    /// @{
    Answer ask(const Message& message) override;
    void notice(const QString& text) override { m_window.setNotice(text); }
    void beep() override;
    void setBeepEnabled(bool enabled) { m_beeps = enabled; }
    bool cancelRequested() override { return m_router.takeEscape(); }
    /// True while an action is waiting for an answer. Timers must let their tick pass.
    bool isPrompting() const { return m_messageBox != nullptr; }
    /// @}

    /// True between the end of a modal form or message box and the return to whoever waited for it.
    bool isUnwinding() const { return !m_waits.empty() && m_waits.back().isOver(); }

private:
    struct Wait {
        QEventLoop* loop;
        std::function<bool()> isOver;
    };

    void waitUntil(const std::function<bool()>& isOver);
    void checkWaits();
    void open(Form& form, bool modal);
    void remove(Form& form);
    void bringToFront(Form& form);
    void activateFrontmost();
    void followClick(const Form* clicked);
    bool isFormBlocked(const Form* form) const;
    void deleteClosedForms();

    Guard m_guard;
    MainWindow m_window;
    Keyboard m_keyboard;
    MenuStack m_menus;
    InputRouter m_router;

    std::vector<Form*> m_forms;
    std::vector<Form*> m_fronts; ///< The forms that are shown, from the back to the front.
    std::vector<std::unique_ptr<Form>> m_modeless;
    std::vector<QPointer<Form>> m_leaving; ///< Closed, and still on the screen.
    std::vector<Wait> m_waits;
    QPointer<QWidget> m_home;
    MessageBox* m_messageBox = nullptr;
    bool m_movingFocus = false;
    bool m_focusWaits = false; ///< For the closed forms to leave the screen.
    bool m_released = false;
    bool m_beeps = true;
};

} // namespace dolvex
