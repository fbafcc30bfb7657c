#pragma once

#include "ui/framework/context.h"

/// Let the user edit the counters in a table window: Ctrl+W stores and closes, Esc closes without storing.
///
/// Other stations are not locked out meanwhile, since that would stop their sales. If one of them takes a
/// number from a counter that was edited, storing is an update conflict.
namespace dolvex {

void EditaConsecs(Context& context);
void EditaConsFac(Context& context);

} // namespace dolvex
