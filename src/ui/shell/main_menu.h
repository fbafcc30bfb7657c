#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Fills the menu bar with the station's five pads.
void createMainMenu(Context& context);

} // namespace dolvex
