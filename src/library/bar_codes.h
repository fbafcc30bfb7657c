#pragma once

#include "base/value.h"

/// Bar codes as text for a bar-code font: one byte a glyph, with start, check and stop characters.
///
/// The `_StrTo` encoders and the `Codigo` encoders serve two different families of fonts. The numeric ones
/// ignore blanks around their digits, and take whatever is no digit for 0.
namespace dolvex {

// NOLINTBEGIN(bugprone-reserved-identifier): the names that the product family knows them by

/// Code 39, without a check character.
QByteArray _StrTo39(const QString& text);

/// Code 128. Empty when set A or B lacks a character of \a text; an odd number of digits gets a leading zero.
QByteArray _StrTo128A(const QString& text);
QByteArray _StrTo128B(const QString& text);
QByteArray _StrTo128C(const QString& text);

/// EAN-13 of twelve digits, or with \a checkOnly just those and their check digit. Empty for another length.
QByteArray _StrToEan13(const QString& text, bool checkOnly = false);
/// The same for the seven digits of EAN-8.
QByteArray _StrToEan8(const QString& text, bool checkOnly = false);

/// Interleaved 2 of 5, with a check digit.
QByteArray _StrToI2of5(const QString& text);

// NOLINTEND(bugprone-reserved-identifier)

/// Code 128 of a text or a number; empty for any other value.
QByteArray Codigo128A(const Value& value = {});
QByteArray Codigo128B(const Value& value = {});
QByteArray Codigo128C(const Value& value = {});

} // namespace dolvex
