#pragma once

#include "platform/reports/definition.h"

#include <QJsonObject>

namespace dolvex {

/// Throws for a key that means nothing and for a value of the wrong kind: a slip of the hand in the file
/// must not pass for a default.
ReportDefinition definitionFromJson(const QJsonObject& json);
/// Leaves out what has its default value.
QJsonObject toJson(const ReportDefinition& definition);

} // namespace dolvex
