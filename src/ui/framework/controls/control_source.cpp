/*
 * Reduces a source to two functions, one that reads and one that writes, beside a Field that gives
 * the type. write() converts to that type, stores only what differs, and reads back to learn
 * whether the source took it.
 */
#include "ui/framework/controls/control_source.h"

namespace dolvex {

ControlSource::ControlSource()
{
    // Both functions share this value, and so do copies of the source, which copy the functions.
    const auto own = std::make_shared<Value>();
    m_read = [own] { return *own; };
    m_write = [own](const Value& value) { *own = value; };
}

ControlSource::ControlSource(WorkAreas& areas, const QString& aliasDotField)
    : m_name(aliasDotField)
{
    const QString alias = aliasDotField.section('.', 0, 0);
    m_field = areas.use(alias).layout()[aliasDotField.section('.', 1)];

    // Never opened again from here: it would stand on its first row, and the value would go there.
    m_read = [&areas, alias, field = m_field] {
        Table* table = areas.find(alias);
        return table ? table->get(field.name) : field.convert({});
    };
    m_write = [&areas, alias, name = m_field.name](const Value& value) {
        if (Table* table = areas.find(alias); table && !table->eof())
            table->set(name, value);
    };
}

ControlSource::ControlSource(QString name, Field field, std::function<Value()> read,
                             std::function<void(const Value&)> write)
    : m_name(std::move(name))
    , m_field(std::move(field))
    , m_read(std::move(read))
    , m_write(std::move(write))
{}

ControlSource ControlSource::asText() const
{
    // The functions hold a copy of this source, so the result does not depend on how long the
    // original lives.
    return {m_name,
            {.name = m_field.name, .type = FieldType::Memo},
            [source = *this] { return Value(source.read().text()); },
            [source = *this](const Value& text) { source.write(text.isEmpty() ? Value() : text); }};
}

ControlSource ControlSource::own(const Value& initial)
{
    ControlSource source;
    // The type comes first, since write() converts to it.
    source.m_field.type = typeOf(initial);
    source.write(initial);
    return source;
}

bool ControlSource::write(const Value& value) const
{
    const Value converted = m_field.convert(value);
    if (read() != converted)
        m_write(converted);
    // A number is compared as it was given: if the conversion altered it, the answer is false
    // although the altered number is stored.
    return read() == (value.isNumber() && m_field.isNumeric() ? value : converted);
}

FieldType ControlSource::typeOf(const Value& value)
{
    if (value.isNumber())
        return value.holds<Decimal>() ? FieldType::Number : FieldType::Integer;
    if (value.holds<bool>())
        return FieldType::Logical;
    return value.holds<QDate>() ? FieldType::Date : FieldType::Memo;
}

} // namespace dolvex
