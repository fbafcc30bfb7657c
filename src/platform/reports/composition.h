#pragma once

#include "platform/reports/document.h"
#include "platform/reports/report_data.h"

namespace dolvex {

/// Runs a definition over its tables and lays the result out on pages. It reads what is stored, not what is
/// still in a row buffer, and moves no table. Throws when the definition cannot be run.
Document compose(WorkAreas& areas, const ReportDefinition& definition, const ReportRequest& request);

} // namespace dolvex
