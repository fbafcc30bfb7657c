#pragma once

#include "platform/tables/table.h"

/// Codes that run in sequence.
namespace dolvex {

/// The code after the last one in tag \a sindice, with leading zeros to the width of field \a scampo.
/// Nothing is locked or written, and the table does not move.
QString FConsecCatalogo(const Table& table, const QString& scampo, const QString& sindice);

/// Takes the next number of the document kind \a tipo from `consecs`, as \a njusti digits.
/// No two stations get the same number. Throws for an unknown kind.
QString TomaConsec(Container& container, const QString& tipo, int njusti = 9);

/// Takes the next number of an invoice series from `consfac`: "B-0000015", or nine digits for the series
/// UNICO. Throws when the series is not a field of that table.
QString ConsecFactura(Container& container, const QString& sserie);

} // namespace dolvex
