#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Shows a text file, to be read only, and returns when the user has closed it. A missing file is empty.
void showTextFile(Context& context, const QString& path, const QString& windowName);

} // namespace dolvex
