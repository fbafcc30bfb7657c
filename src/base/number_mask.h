#pragma once

#include "base/decimal.h"

namespace dolvex {

/// How a number is shown and typed, such as "$$$,$$$.$$" or "9999999.9999".
///
/// "#", "9" and "$" each stand for a digit; "$" also puts the currency sign before the first digit
/// shown. "," asks for thousands separators and "." is the decimal point.
class NumberMask {
public:
    explicit NumberMask(QStringView picture);

    /// Rounds to the mask's decimals. A number too long for the mask is shown whole, never cut.
    QString format(const Decimal& number) const;
    /// The same number as one would type it: no currency sign, no separators.
    QString formatPlain(const Decimal& number) const { return number.toString(m_decimals); }
    /// Whether \a typed is a number that fits, or the beginning of one.
    bool admits(QStringView typed) const;

private:
    int m_wholeDigits = 0;
    int m_decimals = 0;
    bool m_grouped = false;
    bool m_currency = false;
};

} // namespace dolvex
