#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// The command console, which runs SQL on the local containers.
void depura(Context& context);

/// So that it is not left to the next user.
void closeConsole(Context& context);

/// Binds ALT+F12 to the console, or takes that binding away.
void setConsoleKey(Context& context, bool bound);

} // namespace dolvex
