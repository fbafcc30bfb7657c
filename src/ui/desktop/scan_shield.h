#pragma once

#include "ui/desktop/keyboard.h"

#include <QTimer>

namespace dolvex {

class MessageBox;

/// Keeps a scanner from answering a message that the cashier has not looked at yet.
///
/// A code begins with a character that no message has a use for, or with a letter that more keys follow at
/// once. From then on characters, Enter and Tab are held back, and the message waits for the mouse, Esc or
/// an access key with Alt. A letter that stays alone answers as usual.
class ScanShield {
public:
    using Delivery = std::function<void(const KeyStroke&)>;

    /// \a keepsScans only chooses what the message says of the held keys.
    ScanShield(MessageBox& box, bool keepsScans, Delivery deliverLetter);

    /// What was typed before the message came up cannot be an answer to it.
    void holdTypedAhead(const std::deque<KeyStroke>& strokes);
    bool holdsBack(const KeyStroke& stroke);
    const std::deque<KeyStroke>& held() const { return m_held; }
    /// True while a first letter may yet turn out to be an answer.
    bool isUndecided() const { return m_silence.isActive(); }

private:
    bool holdsCode() const;
    void announce();

    MessageBox& m_box;
    const bool m_keepsScans;
    std::deque<KeyStroke> m_held;
    QTimer m_silence;
};

} // namespace dolvex
