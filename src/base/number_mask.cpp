/*
 * Turns a picture into digit counts and flags once, then uses them to show numbers and to check
 * typing. Both directions split at the point, so separators and digit limits concern the whole
 * part alone.
 */
#include "base/number_mask.h"

#include <algorithm>

namespace dolvex {
namespace {

std::pair<QStringView, QStringView> splitAtPoint(QStringView text)
{
    const qsizetype point = text.indexOf('.');
    return point < 0 ? std::pair(text, QStringView()) : std::pair(text.left(point), text.mid(point + 1));
}

bool fits(QStringView digits, int room)
{
    return digits.size() <= room && std::ranges::all_of(digits, [](QChar c) { return c >= '0' && c <= '9'; });
}

} // namespace

NumberMask::NumberMask(QStringView picture)
    : m_grouped(picture.contains(','))
    , m_currency(picture.contains('$'))
{
    const auto [whole, decimals] = splitAtPoint(picture);
    // "$$$,$$$.$$" gives 7 - 1 = 6 whole digits and 2 decimals.
    m_wholeDigits = static_cast<int>(whole.size() - whole.count(','));
    m_decimals = static_cast<int>(decimals.size());
}

QString NumberMask::format(const Decimal& number) const
{
    QString text = formatPlain(number);
    const qsizetype firstDigit = text.startsWith('-') ? 1 : 0;
    if (m_grouped) {
        // Going from right to left keeps the remaining positions valid after an insertion:
        // "-1234567.89" gets commas at 5 and 2, giving "-1,234,567.89". Stopping at firstDigit
        // prevents "-,123".
        for (qsizetype at = splitAtPoint(text).first.size() - 3; at > firstDigit; at -= 3)
            text.insert(at, ',');
    }
    return m_currency ? text.insert(firstDigit, '$') : text;
}

bool NumberMask::admits(QStringView typed) const
{
    // Splitting drops the point, so "12." would otherwise pass a mask without decimals.
    if (m_decimals == 0 && typed.contains('.'))
        return false;
    const auto [whole, decimals] = splitAtPoint(typed.startsWith('-') ? typed.mid(1) : typed);
    // Empty parts fit, which lets "", "-" and ".5" through while the user is still typing.
    return fits(whole, m_wholeDigits) && fits(decimals, m_decimals);
}

} // namespace dolvex
