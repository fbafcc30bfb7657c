#pragma once

#include "station/station.h"

/// The order of a sale, and the checks of its automatic charges and credits. Only controls that the sale form
/// keeps hidden ask for them.
namespace dolvex {

/// Whether the lines of the sale carry more than one tax rate, over which no charge or credit can be spread.
bool hasMixedTaxRates(Container& fendro, qint64 numcot1);
/// Whether the sale has a line at all.
bool hasLines(Container& fendro, qint64 numcot1);

/// Gives the sale in the current row of \a sales the next order number and today's date, and its lines what
/// they still have to deliver, all in one transaction. A sale that has an order date already keeps its order.
void assignOrder(Station& station, Table& sales);

} // namespace dolvex
