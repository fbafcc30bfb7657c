#pragma once

#include "ui/desktop/scan_shield.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include <optional>

class QDropEvent;
class QInputMethodEvent;

namespace dolvex {

class Desktop;
class MessageBox;

/// Decides when each key and click is dealt with, and by whom.
///
/// A scanner goes on typing while one form closes and the next opens. Qt would hand those keys to whatever
/// has the focus in between; here they wait until the desktop has settled. The turns go: deferred actions,
/// then the keys that the program queued, then the keys that the user typed.
///
/// A key goes to the first that wants it: a message box, a global binding, an access key or shortcut of the
/// active form, the menu bar, the control with the focus, which gets an Alt key without its letter. Qt's own
/// shortcuts stay out of it, since they press a button only after a delay, and later keys would overtake
/// that.
class InputRouter : public QObject {
    Q_OBJECT

public:
    explicit InputRouter(Desktop& desktop);

    /// A command is dropped if a leave is refused before its turn.
    void defer(QWidget& owner, Guard::Step action, bool isCommand = false);
    /// Drops the commands that wait, and the click whose button is down.
    void refuseLeave() { ++m_refusals; }
    int refusals() const { return m_refusals; }
    /// To be called whenever something that had to wait may now have its turn.
    void wake();
    bool isIdle() const { return !hasTurn() && !(m_shield && m_shield->isUndecided()); }

    /// Runs \a wait, during which \a box is kept from being answered by a scanner.
    void shielding(MessageBox& box, const Guard::Step& wait);

    /// Looks at the keys typed so far without acting on any, and takes the first Esc out of them.
    bool takeEscape();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Deferred {
        QPointer<QWidget> owner;
        Guard::Step action;
        std::optional<int> refusalsBefore; ///< Of a command.
    };
    struct Press {
        QPointer<QWidget> pressed;
        int refusalsBefore = 0;
    };

    bool isSettled() const;
    bool hasPlanned() const;
    bool hasTurn() const;
    void takeTurn();
    void takeKeyboard();
    void runDeferred();
    bool holdPaint();
    void releasePaint();
    bool filterKey(QEvent& event);
    bool filterComposed(QObject& receiver, QInputMethodEvent& input);
    bool filterMouse(QEvent& event);
    bool filterDrop(QDropEvent& event);
    void deliver(const KeyStroke& stroke);
    void replay(const QEvent& click);
    void compose(QWidget& target, const QString& text);
    void leaveMenuBar();
    bool runCommand(QKeyCombination key);

    Desktop& m_desktop;
    std::deque<Deferred> m_deferred;
    std::deque<KeyStroke> m_typed;
    ScanShield* m_shield = nullptr;
    int m_refusals = 0; ///< Of the controls that the user was leaving, so far.
    Press m_press;      ///< Of the mouse button that is down.
    bool m_awake = false;
    bool m_paintHeld = false; ///< The window's paint, until the turn that is on its way.
    QElapsedTimer m_paintHeldSince;
    bool m_peeking = false;
    bool m_composing = false;  ///< While a composed text that waited its turn is handed over.
    bool m_catchingUp = false; ///< While the keys read before a composed letter are queued ahead of it.
    bool m_replaying = false;  ///< While a click that waited its turn is handed over.
};

} // namespace dolvex
