#pragma once

#include "ui/desktop/desktop.h"

namespace dolvex {

/// Opens the menu `losPrecios` at \a place. Choosing a bar runs fkPrecios().
void openPriceMenu(Desktop& desktop, const QStringList& entries, QPoint place, bool onLastLine);

/// Types the price of the bar \a mprompt into the cell that has the focus, leaves the line and comes back,
/// so that the price passes the same rules as a typed one. Closes the menu.
void fkPrecios(Desktop& desktop, const QString& mprompt);

} // namespace dolvex
