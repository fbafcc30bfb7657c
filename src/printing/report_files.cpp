/*
 * Finds a report's definition by name, loads it and composes it into a document, with runtime
 * errors reworded to name the report.
 */
#include "printing/report_files.h"

#include "platform/reports/definition_file.h"

namespace dolvex {

std::optional<QString> findReport(const Station& station, const QString& name)
{
    // A copy, so that the station's own search path does not grow with each call.
    SearchPath places = station.searchPath;
    places.folders.append(station.installation.reportsFolder());
    return places.find(name.endsWith(reportExtension, Qt::CaseInsensitive) ? name : name + reportExtension);
}

ReportDefinition loadReport(const Station& station, const QString& name)
{
    // The missing file is thrown inside the try so that it, too, gets the report's name.
    try {
        if (const std::optional<QString> path = findReport(station, name))
            return readDefinition(*path);
        throw RuntimeError(ErrorNumber::FileMissing, QString("No se encuentra su archivo en la carpeta %1.")
                                                         .arg(station.installation.reportsFolder()));
    } catch (const RuntimeError& cause) {
        throw reportError(name, cause);
    }
}

Document composeReport(Station& station, const QString& name, ReportRequest request)
{
    // Stays outside the try, since loadReport() has already wrapped its errors and a second
    // wrapping would repeat the sentence.
    const ReportDefinition definition = loadReport(station, name);
    request.today = station.clock.today();
    try {
        return compose(station.areas, definition, request);
    } catch (const RuntimeError& cause) {
        throw reportError(name, cause);
    }
}

RuntimeError reportError(const QString& name, const RuntimeError& cause)
{
    return {cause.number(), QString("No se pudo emitir el reporte %1.\n%2").arg(name, cause.message()),
            cause.statement(), cause.where()};
}

} // namespace dolvex
