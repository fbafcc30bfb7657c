#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The station's settings. They take effect as they are changed, and are stored by Aceptar.
void config(Context& context);

} // namespace dolvex
