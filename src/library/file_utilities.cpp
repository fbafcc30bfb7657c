#include "library/file_utilities.h"

#include "base/text.h"
#include "platform/system/files.h"

#include <QDir>

namespace dolvex {

QString NombreArchivo(const QString& sarchivo)
{
    return isBlank(sarchivo) ? QString() : QString(sarchivo).replace('\\', '/').section('/', -1);
}

QString GetExt(const QString& sarchivo)
{
    return sarchivo.section('.', -1);
}

qint64 FileSize(const QString& sarchivo)
{
    return fileExists(sarchivo) ? QFileInfo(resolvePath(sarchivo)).size() : 0;
}

bool IsTag(const Table& table, const QString& tag)
{
    return table.definition().findTag(tag) != nullptr;
}

QString TmpArc(const SearchPath& searchPath, Random& random)
{
    QString name;
    do
        name = "Tmp" + QString::number(random.below(10'001));
    while (searchPath.find(name + ".DBF"));
    return name;
}

int RenameDir(const QString& source, const QString& target, Guard& guard)
{
    if (isBlank(source))
        return -1;
    if (isBlank(target))
        return -2;
    if (!folderExists(source))
        return -3;
    if (QDir(resolvePath(source)).canonicalPath() == QDir::current().canonicalPath())
        return -4;
    return guard.run([&] { moveFolder(source, target); }) ? 1 : -5;
}

QString GetFontName(const QString& sfontstring)
{
    return sfontstring.section(',', 0, 0);
}

int GetFontSize(const QString& sfontstring)
{
    if (isBlank(sfontstring))
        return 10;
    const QString size = sfontstring.mid(sfontstring.indexOf(',') + 1);
    return static_cast<int>(Decimal::leading(size).truncated().toInteger());
}

QString GetFontType(const QString& sfontstring)
{
    return sfontstring.section(',', -1);
}

} // namespace dolvex
