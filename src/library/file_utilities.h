#pragma once

#include "base/guard.h"
#include "base/random.h"
#include "platform/system/search_path.h"
#include "platform/tables/table.h"

/// Small procedures over the names of files and fonts.
namespace dolvex {

/// What follows the last separator of a path.
QString NombreArchivo(const QString& sarchivo);
inline QString FileName(const QString& sarchivo)
{
    return NombreArchivo(sarchivo);
}
/// What follows the last dot; the whole text when it has none.
QString GetExt(const QString& sarchivo);
/// In bytes; 0 when there is no such file.
qint64 FileSize(const QString& sarchivo);
bool IsTag(const Table& table, const QString& tag);

/// "Tmp" and a number, such that no DBF file of that name is found.
QString TmpArc(const SearchPath& searchPath, Random& random);

/// Moves a folder and answers 1. Otherwise: -1 no source, -2 no target, -3 the source is not a folder,
/// -4 it is the current folder, -5 the move failed, which has gone to \a guard's handler.
int RenameDir(const QString& source, const QString& target, Guard& guard);

/// The parts of a font description such as "Arial,10,B". An empty description has the size 10.
QString GetFontName(const QString& sfontstring);
int GetFontSize(const QString& sfontstring);
QString GetFontType(const QString& sfontstring);

} // namespace dolvex
