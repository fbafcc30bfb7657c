#pragma once

#include "station/station.h"

/// What goods cost and a sale earns, and its tax switched on and off.
namespace dolvex {

/// The average cost after \a cant at the unit cost \a cm has come in or gone out, with \a ex in stock at the
/// average \a cp. It is \a cm wherever the average says nothing: none before, none left, or not above 0.
Decimal CostoPromedio(const Decimal& ex, const Decimal& cp, const Decimal& cant, const Decimal& cm,
                      bool lentrada);

/// Completes the deliveries of the sale's lines, and stores its charges, discounts, costs, profit and
/// commission; its subtotal follows the header's rule (updateTotals()). The caller clears the notice.
bool calcula(Station& station, qint64 numcot1);

/// Works out anew the charges, discounts, costs, profit and commission of every sale that has lines. Unlike
/// calcula(), it takes no profit on charges and discounts. Esc stops it between two sales.
void CalculaUtilidad(Station& station);

/// Gives the sale's lines their tax, or takes it from them, unless the sale is marked so already.
void calculaiva(Container& fendro, const Settings& settings, qint64 numcot1, bool lCalculaIva);

} // namespace dolvex
