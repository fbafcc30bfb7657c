#pragma once

#include <QStringList>

#include <optional>

namespace dolvex {

/// The folders in which a file that is given by its name alone is looked for.
struct SearchPath {
    QStringList folders;

    /// Looks in the current folder first, then in the folders in their order.
    std::optional<QString> find(const QString& name) const;
};

} // namespace dolvex
