/*
 * Brings values into the type a field declares, and maps field names to positions for Layout and
 * Row. Names are lowercased both when the index is built and when it is searched; the two must
 * stay alike.
 */
#include "base/row.h"

#include "base/runtime_error.h"
#include "base/text.h"

namespace dolvex {

Value Field::convert(const Value& value) const
{
    // Any other null goes on to the reader of the field's type, which turns it into that type's
    // empty value.
    if (value.isNull() && nullable)
        return value;
    switch (type) {
    case FieldType::Character:
        return withoutTrailingBlanks(value.text());
    case FieldType::Memo:
        return value.text();
    case FieldType::Integer:
        return value.integer();
    case FieldType::Number:
        return value.decimal();
    case FieldType::Logical:
        return value.logical();
    case FieldType::Date:
        return value.date();
    case FieldType::DateTime:
        return value.dateTime();
    case FieldType::Binary:
        return value.bytes();
    case FieldType::Any:
        break;
    }
    return value;
}

Layout::Layout(std::vector<Field> fields)
    : m_fields(std::move(fields))
{
    // Inserting replaces an earlier entry, so walking backwards leaves the lowest index: with
    // "Total" at 0 and "TOTAL" at 2, "total" finds 0.
    for (size_t index = m_fields.size(); index-- > 0;)
        m_indexes.insert(m_fields[index].name.toLower(), index);
}

std::optional<size_t> Layout::find(const QString& name) const
{
    const auto found = m_indexes.constFind(name.toLower());
    return found == m_indexes.cend() ? std::nullopt : std::optional(*found);
}

size_t Layout::indexOf(const QString& name) const
{
    if (const auto index = find(name))
        return *index;
    throw RuntimeError(ErrorNumber::UnknownName, QString("No existe el campo \"%1\".").arg(name));
}

} // namespace dolvex
