#pragma once

#include "base/guard.h"

#include <QEvent>
#include <QKeyCombination>
#include <QObject>

#include <deque>
#include <map>
#include <memory>
#include <optional>

namespace dolvex {

/// A key going down or coming up. In the queue of what the user typed, also a composed letter, whose text
/// the type QEvent::InputMethod carries, or a click, whose event waits with the keys.
struct KeyStroke {
    QEvent::Type type;
    QKeyCombination combination;
    QString text;
    bool autoRepeat = false;
    std::shared_ptr<const QEvent> click;
};

/// The keys that act everywhere, and the keys that wait for their turn.
class Keyboard : public QObject {
    Q_OBJECT

public:
    /// \a action runs whatever form is active, and the key no longer reaches any control.
    void bind(QKeyCombination key, Guard::Step action);
    void unbind(QKeyCombination key);
    /// Empty when the key is not bound.
    Guard::Step binding(QKeyCombination key) const;

    /// Presses keys for the user once the running action is over, before any that the user has typed.
    void queue(QKeyCombination key, const QString& text = {});
    void queueText(const QString& text);
    /// Drops the queued keys. What the user has typed ahead is never dropped.
    void clearQueue() { m_queued.clear(); }

    /// Caps Lock goes on, where the window system allows it.
    static void switchCapsLockOn();

    /// Keeps Caps Lock off while it lives, and then puts it back as it was. Qt's file dialogs match a typed
    /// path by case, as the file system does, and a password is matched by case, so they must be typed as
    /// they are written; the X server keeps the Caps Lock of the forms of an earlier run.
    class CapsLockOff {
    public:
        CapsLockOff();
        ~CapsLockOff();
        CapsLockOff(const CapsLockOff&) = delete;
        CapsLockOff& operator=(const CapsLockOff&) = delete;

    private:
        bool m_wasOn = false;
    };

signals:
    void keysQueued();

private:
    friend class InputRouter;

    std::map<int, Guard::Step> m_bindings;
    std::deque<KeyStroke> m_queued;
};

} // namespace dolvex
