#include "printing/pdf_folder.h"

#include "platform/system/files.h"

#include <QDir>

namespace dolvex {

bool namesFolder(const QString& printer)
{
    return printer.contains('/') || printer.contains('\\');
}

void printToFolder(const Station& station, const Document& document, int copies)
{
    const QString named = QString(station.printer.name).replace('\\', '/');
    const QString folder = resolvePath(QDir(station.installation.home).absoluteFilePath(named));
    makeFolder(folder);

    const QString stem = folder + '/' + document.name + station.clock.now().toString(u"-yyyyMMdd-HHmmss");
    QString path = stem + ".pdf";
    for (int job = 2; QFileInfo::exists(path); ++job)
        path = stem + QString("_%1.pdf").arg(job);
    writeFile(path, toPdf(document, copies));
}

} // namespace dolvex
