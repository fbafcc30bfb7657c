/*
 * Sorts the keys that reach a message into answers and scanned codes. Held keys gather in m_held;
 * a lone first letter also starts m_silence, which hands it back if nothing follows in time. Any
 * other held key makes announce() stop that timer, and from then on the code stays held.
 */
#include "ui/desktop/scan_shield.h"

#include "ui/desktop/message_box.h"

#include <QApplication>

namespace dolvex {
namespace {

/// Longer than any scanner takes between two keys, and too short for a person to notice.
constexpr std::chrono::milliseconds longestGapInAScan(120);

bool typesCharacter(const KeyStroke& stroke)
{
    // Enter, Tab and Esc carry no printable text, and Alt with a letter stays free to answer.
    return !stroke.text.isEmpty() && stroke.text.front().isPrint()
           && !(stroke.combination.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

bool endsCode(const KeyStroke& stroke)
{
    const Qt::Key key = stroke.combination.key();
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Tab;
}

/// A click or a key coming up, held with what was typed ahead, belongs to no code.
bool isTyped(const KeyStroke& stroke)
{
    return stroke.type == QEvent::KeyPress || stroke.type == QEvent::InputMethod;
}

} // namespace

ScanShield::ScanShield(MessageBox& box, bool keepsScans, Delivery deliverLetter)
    : m_box(box)
    , m_keepsScans(keepsScans)
{
    m_silence.setSingleShot(true);
    // Only the undecided letter can be last here, as a further held key stops the timer. It is
    // removed after delivery because deliver gets a reference to it.
    m_silence.callOnTimeout([this, deliver = std::move(deliverLetter)] {
        deliver(m_held.back());
        m_held.pop_back();
    });
}

void ScanShield::holdTypedAhead(const std::deque<KeyStroke>& strokes)
{
    std::ranges::copy_if(strokes, std::back_inserter(m_held),
                         [](const KeyStroke& stroke) { return stroke.type != QEvent::KeyRelease; });
    if (holdsCode())
        announce();
}

bool ScanShield::holdsBack(const KeyStroke& stroke)
{
    const bool isFirst = !holdsCode();
    // A space or Enter that comes first may press a button, so it passes; inside a code both are
    // held.
    const bool belongsToCode =
        isFirst ? typesCharacter(stroke) && stroke.text != " " : typesCharacter(stroke) || endsCode(stroke);
    if (stroke.type != QEvent::KeyPress || !belongsToCode)
        return false;

    m_held.push_back(stroke);
    // With "S12", S starts the timer and 1 stops it; with "712", 7 announces at once.
    if (isFirst && stroke.text.front().isLetter())
        m_silence.start(longestGapInAScan);
    else
        announce();
    if (endsCode(stroke))
        QApplication::beep();
    return true;
}

bool ScanShield::holdsCode() const
{
    return std::ranges::any_of(m_held, isTyped);
}

void ScanShield::announce()
{
    m_silence.stop();
    m_box.setFootnote(QString(m_keepsScans ? "Los códigos leídos se agregarán al cerrar este aviso."
                                           : "El código leído no se tomó en cuenta.")
                      + "\nResponda con ESC, con el ratón, o con ALT y la letra del botón.");
}

} // namespace dolvex
