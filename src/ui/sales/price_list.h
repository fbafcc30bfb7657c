#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The price list. Answers the id of the product that was chosen in it.
std::optional<qint64> lprods2(Context& context);

} // namespace dolvex
