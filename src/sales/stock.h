#pragma once

#include "station/station.h"

/// The stock of a product, which only the web CRM knows.
namespace dolvex {

/// Asks whether the stock of \a product is wanted, and makes sure that the connection answers. A dead one is
/// replaced, and the user then has to ask again.
bool confirmStockQuery(Station& station, const Row& product);

/// The fields of stockByWarehouse().
Layout stockLayout();
/// One row for each warehouse that holds the product. None, after a message, when the query fails.
Rows stockByWarehouse(Station& station, qint64 nProdaBuscar);

} // namespace dolvex
