#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The online login; true when it let a user in. It sets `lSalir` when the attempts are used up, and closes
/// every table as it closes.
bool passw(Context& context);

/// The login of earlier versions, which has no server to choose.
bool passw_bak(Context& context);

} // namespace dolvex
