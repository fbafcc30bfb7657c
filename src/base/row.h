#pragma once

#include "base/value.h"

#include <QHash>

#include <memory>
#include <optional>

namespace dolvex {

enum class FieldType {
    Any, ///< A computed column: each value has its own type.
    Character,
    Memo,
    Integer,
    Number,
    Logical,
    Date,
    DateTime,
    Binary,
};

struct Field {
    QString name;
    FieldType type = FieldType::Any;
    /// How much a user can type and how the field is shown. What is stored is never cut or rounded.
    int width = 0;
    int decimals = 0;
    bool nullable = false;
    Value initial; ///< What a new row holds; null stands for the type's empty value.
    QString caption;
    QString comment;

    bool isNumeric() const { return type == FieldType::Integer || type == FieldType::Number; }
    /// \a value as this field holds it. A null becomes the empty value unless the field is nullable.
    Value convert(const Value& value) const;
};

/// The fields of a table or of a result, found by name without regard to case.
class Layout {
public:
    explicit Layout(std::vector<Field> fields);

    const std::vector<Field>& fields() const { return m_fields; }
    /// Of two fields with one name, the first.
    std::optional<size_t> find(const QString& name) const;
    /// Throws when there is no such field.
    size_t indexOf(const QString& name) const;
    const Field& operator[](const QString& name) const { return m_fields[indexOf(name)]; }

private:
    std::vector<Field> m_fields;
    QHash<QString, size_t> m_indexes;
};

/// One row of a local table, of a query or of a remote result.
struct Row {
    std::shared_ptr<const Layout> layout;
    Values values;
    qint64 recno = 0; ///< The record number, for the rows of a local table.

    const Value& operator[](const QString& name) const { return values[layout->indexOf(name)]; }
};

using Rows = std::vector<Row>;

} // namespace dolvex
