#pragma once

#include <QByteArray>
#include <QString>

namespace dolvex {

/// \a path as it is spelled on the disk. Letter case does not count and both separators are
/// understood, since settings and catalogues come from stations of every kind. What does not exist
/// is kept as given.
QString resolvePath(const QString& path);
QString resolvePath(const QString& folder, const QString& name);

bool fileExists(const QString& path);
bool folderExists(const QString& path);

/// These throw a RuntimeError that names the file.
QByteArray readFile(const QString& path);
void makeFolder(const QString& path);
void moveFolder(const QString& source, const QString& target);

enum class FileAccess { Usual, OwnerOnly };
/// Replaces the file in one step: after a failure the older file is still whole.
void writeFile(const QString& path, const QByteArray& content, FileAccess access = FileAccess::Usual);

} // namespace dolvex
