#pragma once

#include "platform/reports/document.h"
#include "station/station.h"

/// A folder can stand in for a printer: each job becomes a PDF in it.
namespace dolvex {

/// No printer has a path separator in its name.
bool namesFolder(const QString& printer);

/// Prints into the folder that the station's printer setting names, which may be relative to the
/// installation. The file is named after the report and the time, and never replaces another.
void printToFolder(const Station& station, const Document& document, int copies);

} // namespace dolvex
