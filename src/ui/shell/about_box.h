#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Shows the version and the maker's lines, until a key, a click or a few seconds.
void intro2(Context& context);

} // namespace dolvex
