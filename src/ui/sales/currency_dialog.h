#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Has the cashier choose the station's current currency, starting from the base one. True when accepted.
bool tipomoneda(Context& context);

} // namespace dolvex
