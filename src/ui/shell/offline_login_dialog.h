#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The login without internet, by a password that the station has cached; true when it let a user in.
/// It sets `lSalir` at the fifth wrong password, and closes every table as it closes.
bool passw2(Context& context);

} // namespace dolvex
