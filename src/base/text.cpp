/*
 * Trims and pads plain texts; only the space counts as a blank here, not tabs.
 */
#include "base/text.h"

namespace dolvex {

QString withoutTrailingBlanks(QString text)
{
    while (text.endsWith(' '))
        text.chop(1);
    return text;
}

QString zeroFilled(const QString& digits, int width)
{
    // At width 3, "7" becomes "007" and "12345" becomes "345".
    return digits.rightJustified(width, '0').right(width);
}

} // namespace dolvex
