#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The dialog that copies the web CRM's tables into files.
void exportar(Context& context);

} // namespace dolvex
