#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Says that a function is under construction, until it is clicked or two seconds have passed. It does not
/// wait.
void construc(Context& context);

} // namespace dolvex
