#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The whole run of a station: start-up, the event loop until the user leaves, and shut-down.
/// Throws Shutdown where the program ends at once.
void runStation(Context& context);

} // namespace dolvex
