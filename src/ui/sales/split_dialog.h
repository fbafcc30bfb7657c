#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Has the cashier divide the total of that sale over the payment forms. Accepting sets its `lcerrar`.
void form_pgo(Context& context, qint64 numcot1);

} // namespace dolvex
