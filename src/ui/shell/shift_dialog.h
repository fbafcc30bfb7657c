#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Chooses the shift that new sales carry.
void turno(Context& context);

} // namespace dolvex
