#pragma once

#include "base/runtime_error.h"
#include "platform/reports/composition.h"
#include "station/station.h"

/// Running the station's report definitions by name.
namespace dolvex {

/// The definition's file, on the search path or in the installation's folder. \a name may have its extension.
std::optional<QString> findReport(const Station& station, const QString& name);

/// These throw an error that names the report and the cause.
ReportDefinition loadReport(const Station& station, const QString& name);
Document composeReport(Station& station, const QString& name, ReportRequest request);

/// \a cause, said of the report \a name.
RuntimeError reportError(const QString& name, const RuntimeError& cause);

} // namespace dolvex
