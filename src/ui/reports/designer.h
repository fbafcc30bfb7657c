#pragma once

#include "printing/report_files.h"
#include "ui/desktop/desktop.h"

namespace dolvex {

/// Opens the definition \a name for editing, and does not wait. Its live preview shows a few of the rows that
/// \a request gives. Throws when the definition cannot be read.
void designReport(Desktop& desktop, Station& station, const QString& name, ReportRequest request = {});

} // namespace dolvex
