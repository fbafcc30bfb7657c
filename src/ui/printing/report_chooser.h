#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Opens the report chooser, in place of the main menu and the home panel.
///
/// With \a sRepTabla it only picks among the reports of that table: it waits for the user, and leaves the
/// choice as the current row of the table `repos1`.
void repos1(Context& context, const QString& sRepTabla = {});

} // namespace dolvex
