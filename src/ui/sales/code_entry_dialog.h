#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// What is to become a line of the sale.
struct Item {
    Value sCveAltaProd; ///< A typed code, or a product's id.
    Decimal nCveAltaProdCant = 1;
};

/// Asks for a code and a quantity; nothing when the cashier ends the capture. Until the dialog has been
/// moved, it opens with its top right corner at \a corner of the form area.
std::optional<Item> lcodigo(Context& context, QPoint corner);

} // namespace dolvex
