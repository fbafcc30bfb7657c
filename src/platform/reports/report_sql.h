#pragma once

#include "platform/tables/container.h"

namespace dolvex {

/// Runs SQL that comes from a definition or a catalogue, and so from anybody. It can only read the tables of
/// \a container: it cannot write, attach a file, load code or recurse without end.
///
/// It has these functions besides SQLite's:
///  - mask(x, picture) writes a number as a field's mask does;
///  - joined(separator, a, b, ...) joins the texts that are not blank;
///  - decimal_add(a, b, ...), decimal_mul(a, b, ...) and with_tax(amount, rate) reckon exactly.
Rows queryReadOnly(Container& container, const QString& sql, const Values& parameters);

} // namespace dolvex
