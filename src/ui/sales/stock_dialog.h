#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Shows the stock of a product in every warehouse. The shared connection must be alive.
void existe(Context& context, qint64 nProdaBuscar);

} // namespace dolvex
