#pragma once

#include "platform/reports/definition.h"

#include <QJsonObject>

/// A definition's file is JSON. One that names a base holds only how it differs from it: objects are merged
/// key by key, any other value replaces the base's, and null takes the base's away.
namespace dolvex {

/// With all that it takes from its base. Throws when a file is missing or damaged.
ReportDefinition readDefinition(const QString& path);
/// Writes the file at the definition's path. What equals the base stays shared with it.
void saveDefinition(const ReportDefinition& definition);

/// One file as it stands, for those who change a setting without reading the rest.
QJsonObject readDefinitionFile(const QString& path);
void writeDefinitionFile(const QString& path, const QJsonObject& json);

/// The file of that name in the definition's own folder. Throws for a name that would lead out of it.
QString fileBeside(const QString& definitionPath, const QString& name);

} // namespace dolvex
