/*
 * Writes a print job as a PDF into the folder given as the printer's name, making that folder
 * first.
 */
#include "printing/pdf_folder.h"

#include "platform/system/files.h"

#include <QDir>

namespace dolvex {

bool namesFolder(const QString& printer)
{
    return printer.contains('/') || printer.contains('\\');
}

QString pdfInFolder(const Station& station, const Document& document)
{
    const QString named = QString(station.printer.name).replace('\\', '/');
    const QString folder = resolvePath(QDir(station.installation.home).absoluteFilePath(named));
    makeFolder(folder);

    // The time goes down to seconds, so a second job of the same report within one second ends in
    // _2, a third in _3.
    const QString stem = folder + '/' + document.name + station.clock.now().toString(u"-yyyyMMdd-HHmmss");
    QString path = stem + ".pdf";
    for (int job = 2; QFileInfo::exists(path); ++job)
        path = stem + QString("_%1.pdf").arg(job);
    return path;
}

void printToFolder(const Station& station, const Document& document, int copies)
{
    writeFile(pdfInFolder(station, document), toPdf(document, copies));
}

} // namespace dolvex
