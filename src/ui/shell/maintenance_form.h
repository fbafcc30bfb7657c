#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Opens the form `reindexa`, which validates and packs the container `fendro`.
void ReconstruyeIndices(Context& context);

} // namespace dolvex
