/*
 * Keeps the global bindings and the keys that the program queues, and switches Caps Lock under
 * xcb; nothing here runs an action or delivers a key.
 */
#include "ui/desktop/keyboard.h"

#include "platform/system/caps_lock.h"

#include <QGuiApplication>

namespace dolvex {

void Keyboard::bind(QKeyCombination key, Guard::Step action)
{
    m_bindings[key.toCombined()] = std::move(action);
}

void Keyboard::unbind(QKeyCombination key)
{
    m_bindings.erase(key.toCombined());
}

Guard::Step Keyboard::binding(QKeyCombination key) const
{
    const auto found = m_bindings.find(key.toCombined());
    return found == m_bindings.end() ? Guard::Step() : found->second;
}

void Keyboard::queue(QKeyCombination key, const QString& text)
{
    m_queued.push_back({QEvent::KeyPress, key, text});
    m_queued.push_back({QEvent::KeyRelease, key, text});
    emit keysQueued();
}

void Keyboard::queueText(const QString& text)
{
    // The key code comes from the upper-case letter while the text keeps its case: "a" is queued
    // as Key_A with the text "a".
    for (const QChar character : text)
        queue(static_cast<Qt::Key>(character.toUpper().unicode()), character);
}

namespace {

bool hasCapsLock()
{
    return QGuiApplication::platformName() == "xcb";
}

} // namespace

void Keyboard::switchCapsLockOn()
{
    if (hasCapsLock())
        setCapsLock(true);
}

Keyboard::CapsLockOff::CapsLockOff()
    : m_wasOn(hasCapsLock() && isCapsLockOn())
{
    // Elsewhere than on xcb this stays false, and the destructor then changes nothing.
    if (m_wasOn)
        setCapsLock(false);
}

Keyboard::CapsLockOff::~CapsLockOff()
{
    if (m_wasOn)
        setCapsLock(true);
}

} // namespace dolvex
