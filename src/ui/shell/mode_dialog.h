#pragma once

#include "station/identity.h"
#include "ui/framework/context.h"

namespace dolvex {

/// Asks a new station what it is for. Cancelar answers nothing, and sets `lSalir`.
std::optional<WorkingMode> sel_frm(Context& context);

} // namespace dolvex
