#pragma once

#include "base/value.h"

#include <optional>
#include <variant>
#include <vector>

/// Memory files keep a family of variables from one run to the next, as a JSON object.
namespace dolvex {

struct MemoryVariable {
    const char* name;
    /// The optional is for a variable that may not exist, and may be of any type when it does.
    std::variant<bool*, qint64*, QString*, std::optional<Value>*> target;
};

using MemoryVariables = std::vector<MemoryVariable>;

void saveMemoryFile(const QString& path, const MemoryVariables& variables);

/// Sets the variables that the file holds and leaves the others. False when there is no such file.
/// A damaged file throws and changes no variable.
bool restoreMemoryFile(const QString& path, const MemoryVariables& variables);

} // namespace dolvex
