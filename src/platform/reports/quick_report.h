#pragma once

#include "platform/reports/definition.h"
#include "platform/tables/table_definition.h"

namespace dolvex {

/// A listing of a table or a cursor: a column for each field under its caption, and a footer with the date
/// and the page. Each field's expression is its bare name. Columns that do not fit go on a further line.
ReportDefinition quickReport(const TableDefinition& table, const PageSetup& page,
                             const QString& font = ReportDefinition().font, double size = 8);

} // namespace dolvex
