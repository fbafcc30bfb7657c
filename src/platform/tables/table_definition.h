#pragma once

#include "base/row.h"

#include <QStringList>

namespace dolvex {

class Container;

/// A named order of a table. Rows with equal keys follow their record numbers.
struct Tag {
    QString name;
    QStringList fields; ///< None for the order of the record numbers.
};

/// What a schema says about one table. A schema is plain SQL with these conventions:
///
///     CREATE TABLE productos (
///         recno   INTEGER PRIMARY KEY,
///         descrip CHAR(120) NOT NULL DEFAULT '',                         -- Caption | comment
///         publico DECIMAL_TEXT(14,4) COLLATE DECIMAL NOT NULL DEFAULT 0  -- Caption
///     );
///     CREATE INDEX "productos.prods2" ON productos (descrip);
///
/// The types are CHAR(width), TEXT for a memo, INTEGER(width), DECIMAL_TEXT(width,decimals), LOGICAL, DATE,
/// DATETIME and BLOB. `recno` is the record number and not a field. An index named "table.tag" is a tag;
/// its fields must be NOT NULL.
struct TableDefinition {
    QString name;
    std::shared_ptr<const Layout> layout;
    std::vector<Tag> tags;
    bool isCursor = false;

    /// Throws when the container has no such table or cursor.
    static TableDefinition read(Container& container, const QString& name);

    const Tag* findTag(const QString& tagName) const;
    /// Throws when there is no such tag.
    const Tag& tag(const QString& tagName) const;
};

/// The nullable field that an SQL type such as "CHAR(40)" declares.
Field declaredField(const QString& name, const QString& sqlType);
/// The reverse: the column definition for \a field.
QString declarationOf(const Field& field);

} // namespace dolvex
