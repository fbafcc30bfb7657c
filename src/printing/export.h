#pragma once

#include "station/station.h"

/// Copies of the web CRM's tables, as files.
namespace dolvex {

enum class ExportFormat { Workbook = 1, Text, Dbase };

/// Probes the shared connection and replaces it when it is dead. False, after a message, when there is none.
bool connectForExport(Station& station);
/// The company's tables, in the server's order; none, after a message, when the server refuses.
QStringList remoteTables(Station& station);

/// Whether a folder that was picked will do. The user is told why not.
bool acceptsExportFolder(Station& station, const QString& folder, ExportFormat format);

struct ExportRequest {
    std::optional<ExportFormat> format;
    QString folder;
    QStringList tables;
    bool wholeDatabase = true;
};

/// Writes one file for each table, and tells the outcome. It stops at the first table that the server does
/// not deliver whole, and throws when a file cannot be written; an older file then stays as it was.
void exportTables(Station& station, const ExportRequest& request);

} // namespace dolvex
