#pragma once

#include "station/station.h"

/// From a code to a stored line.
namespace dolvex {

class KeptTotals;

/// Prices the product of \a key for \a sale and stores its line together with the sale's new totals. Answers
/// the line's record number; nothing when no product has that key, or after telling why it cannot be sold.
/// With \a kept, the totals add the line to the sums that it keeps where it can.
std::optional<qint64> addItem(Station& station, const Row& sale, const Value& key, const Decimal& quantity,
                              KeptTotals* kept = nullptr);
/// The same on the older till: at the price of list 1 whatever it is, without tax, and a serialised product
/// only once.
std::optional<qint64> addOlderItem(Station& station, const Row& sale, const Value& key,
                                   const Decimal& quantity, KeptTotals* kept = nullptr);

/// What turns the product's prices into the currency of the sale; 0 when the sale has no rate.
/// \a unknownRate stands in for a currency that `tcambio` lacks.
Decimal conversion(Container& fendro, const Row& product, const Row& sale, const Decimal& unknownRate = {});

/// Whether serialised goods are in the sale without their serial number.
bool checaseries(Container& fendro, qint64 numcot1);
/// Whether goods that are controlled by batch are in the sale without one.
bool checalotes(Container& fendro, qint64 numcot1);
/// Whether the sale holds a line of that product with a serial number, services apart.
bool existepartida(Container& fendro, qint64 numcot1, qint64 nCveProd);

} // namespace dolvex
