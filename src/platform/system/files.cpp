/*
 * Finds, reads, writes and moves files whose paths may differ from the disk in letter case or
 * separators. The functions pass their paths through resolvePath(), which tries the path as given
 * and only then compares folder entries name by name. Failures to read, write, create or move
 * become a RuntimeError with a message for the user.
 */
#include "platform/system/files.h"

#include "base/runtime_error.h"
#include "base/text.h"

#include <QDir>
#include <QSaveFile>

namespace dolvex {
namespace {

QString entryNamed(const QString& folder, const QString& name)
{
    // An exact match wins over one that differs in case; among several of the latter, the first
    // entry listed is taken.
    const QDir directory(folder);
    if (!directory.exists(name)) {
        for (const QString& entry : directory.entryList(QDir::AllEntries | QDir::Hidden)) {
            if (sameName(entry, name))
                return entry;
        }
    }
    return name;
}

} // namespace

QString resolvePath(const QString& path)
{
    QString wanted = QDir::cleanPath(QString(path).replace('\\', '/'));
    if (wanted.isEmpty() || QFileInfo::exists(wanted))
        return wanted;

    // Each name is looked up in the folder found so far: "/data/shop.db" can become "/Data/" and
    // then "/Data/Shop.db". A name without a match is appended as it is, so a file yet to be made
    // still gets the real spelling of its folders.
    QString found = wanted.startsWith('/') ? "/" : "";
    for (const QString& name : wanted.split('/', Qt::SkipEmptyParts))
        found += entryNamed(found, name) + '/';
    return QDir::cleanPath(found);
}

QString resolvePath(const QString& folder, const QString& name)
{
    // With an empty folder, the separator would turn a relative name into one at the root.
    return resolvePath(folder.isEmpty() ? name : folder + '/' + name);
}

bool fileExists(const QString& path)
{
    return QFileInfo(resolvePath(path)).isFile();
}

bool folderExists(const QString& path)
{
    return QFileInfo(resolvePath(path)).isDir();
}

QByteArray readFile(const QString& path)
{
    QFile file(resolvePath(path));
    if (!file.exists())
        throw RuntimeError(ErrorNumber::FileMissing,
                           QString("No existe el archivo %1.").arg(file.fileName()));
    if (!file.open(QIODevice::ReadOnly)) {
        throw RuntimeError(
            ErrorNumber::FileAccessFailed,
            QString("No se puede leer el archivo %1: %2.").arg(file.fileName(), file.errorString()));
    }
    return file.readAll();
}

void makeFolder(const QString& path)
{
    if (!QDir().mkpath(resolvePath(path))) {
        throw RuntimeError(
            ErrorNumber::FileAccessFailed,
            QString("No se puede crear la carpeta %1. Revise los permisos y el espacio en disco.").arg(path));
    }
}

void moveFolder(const QString& source, const QString& target)
{
    if (!QDir().rename(resolvePath(source), resolvePath(target))) {
        throw RuntimeError(ErrorNumber::FileAccessFailed,
                           QString("No se puede mover la carpeta %1 a %2.").arg(source, target));
    }
}

void writeFile(const QString& path, const QByteArray& content, FileAccess access)
{
    QSaveFile file(resolvePath(path));
    // The order matters: the permissions are narrowed before any content is written, so it is
    // never in a file that others may read. Only commit() puts the new file in the place of the
    // old one; when an earlier step fails, it is not reached.
    const bool written =
        file.open(QIODevice::WriteOnly)
        && (access == FileAccess::Usual || file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        && file.write(content) == content.size() && file.flush() && file.commit();
    if (!written) {
        throw RuntimeError(
            ErrorNumber::FileAccessFailed,
            QString("No se puede escribir el archivo %1 (%2). Revise los permisos y el espacio en disco.")
                .arg(file.fileName(), file.errorString()));
    }
}

} // namespace dolvex
