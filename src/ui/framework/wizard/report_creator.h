#pragma once

#include "ui/framework/context.h"

namespace dolvex {

/// Asks for a font, a name and a description, makes a report of \a table with the fields of cMainQry, and
/// registers it. Returns with `repos` open on the new row, or past its end when no report was made.
void crearepo(Context& context, const QString& table, const QString& index);

/// The path of a definition, which need not exist; empty when the user cancels.
QString pickReportFile(Context& context, const QString& title);

} // namespace dolvex
