#pragma once

#include "base/decimal.h"

/// Amounts in words, as Mexican commercial documents carry them.
///
/// An amount is rounded to three decimals and the third is then dropped. One that cannot be spelled comes
/// back in digits: from -1 down as a whole number in ten characters, from a thousand million up with its
/// cents.
namespace dolvex {

/// "UN MIL DOSCIENTOS TREINTA Y CUATRO PESOS 56/100 MN"
QString moneda(const Decimal& amount);
/// "DOS DOLARES 00/100 DLS"
QString monedaDolar(const Decimal& amount);
/// "EIGHTY ONE DLLS 25/100 M.E."
QString dolar(const Decimal& amount);

/// A whole number in Spanish words; empty below 1 and from a thousand million up.
QString Cientos(qint64 ncientos);
/// The same in English.
QString hundred(qint64 ncientos);

} // namespace dolvex
