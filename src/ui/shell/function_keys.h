#pragma once

#include "ui/desktop/desktop.h"

namespace dolvex {

/// F1 to F10 of a point of sale. Each names a member of whatever form is active, and does nothing on a form
/// that lacks it or has it disabled.
void bindFunctionKeys(Desktop& desktop);
void unbindFunctionKeys(Desktop& desktop);

} // namespace dolvex
