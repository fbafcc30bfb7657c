#pragma once

#include "base/random.h"
#include "platform/tables/table.h"

/// Keys that only have to be unique. Those that take a table draw until the key is not in its tag
/// \a stagndx, whatever the table's filter hides; the table does not move.
namespace dolvex {

/// A whole number of at most 14 digits: the local number of a sale.
qint64 GetRandomNIP(const Table& table, const QString& stagndx, Random& random);

/// \a sprefijo and a number up to 100000, filled up on the right with zeros to six characters.
QString GetNewNIP(const Table& table, const QString& stagndx, const QString& sprefijo, Random& random);

/// Digits and capitals that cannot be taken for one another: the id of a station.
QString GetRandomString(int nlongitud, Random& random);

/// As GetRandomString(), without the "Z".
QString GeneraCadena(const Table& table, const QString& stagndx, int nlongitud, Random& random);

} // namespace dolvex
