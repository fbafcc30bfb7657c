#pragma once

#include "base/row.h"
#include "ui/desktop/desktop.h"

namespace dolvex {

/// Shows \a rows, which cannot be changed there, until the user closes the window.
void browse(Desktop& desktop, const QString& caption, const Layout& layout, const Rows& rows);

} // namespace dolvex
