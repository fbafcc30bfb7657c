#pragma once

#include "platform/reports/document.h"
#include "station/station.h"

/// A folder can stand in for a printer: each job becomes a PDF in it.
namespace dolvex {

/// No printer has a path separator in its name.
bool namesFolder(const QString& printer);

/// A new file for \a document in the folder that the station's printer setting names, which may be relative
/// to the installation. It is named after the report and the time, and never replaces another.
QString pdfInFolder(const Station& station, const Document& document);

/// Prints into pdfInFolder().
void printToFolder(const Station& station, const Document& document, int copies);

} // namespace dolvex
