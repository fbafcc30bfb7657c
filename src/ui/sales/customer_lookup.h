#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The customer lookup. Answers the id of the customer who was chosen in it.
std::optional<qint64> clientes(Context& context);

} // namespace dolvex
