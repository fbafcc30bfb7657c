#pragma once

#include "station/station.h"

/// The rows of the report catalogue `repos1`, and the files behind them.
namespace dolvex {

inline constexpr char summaryReport[] = "RESUMEN1";
inline constexpr char summaryCursor[] = "cResQry";

/// Whether the row names a definition that exists and that the user may see. A refusal is told.
bool mayOpenReport(Station& station, const Row& report);

/// Deletes the current row of \a catalogue, and its definition when that lies in the reports folder.
void deleteReport(Station& station, Table& catalogue);

/// Sums the invoiced and remitted sales by month into the summary's cursor, and selects that.
void summariseSales(Station& station, QDate from, QDate to);

} // namespace dolvex
