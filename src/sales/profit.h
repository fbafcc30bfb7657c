#pragma once

#include "station/station.h"

/// What a sale earns, and its tax switched on and off.
namespace dolvex {

/// `puprod` times the quantity. The till's own lines have no `puprod`, and give their total without tax.
Decimal amountWithoutTax(const Row& line);

/// Completes the deliveries of the sale's lines, and stores its charges, discounts, subtotal, costs, profit
/// and commission. The caller clears the notice.
bool calcula(Station& station, qint64 numcot1);

/// Gives the sale's lines their tax, or takes it from them, unless the sale is marked so already.
void calculaiva(Container& fendro, qint64 numcot1, bool lCalculaIva);

} // namespace dolvex
