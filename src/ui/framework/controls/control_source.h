#pragma once

#include "platform/tables/work_areas.h"

#include <functional>

namespace dolvex {

/// Where a control's value lives: in a field of a table's current row, or in a variable.
class ControlSource {
public:
    /// No source: the control keeps a value of its own.
    ControlSource();

    /// A field such as "cot1.remision". While its table is closed or past its end, it takes no value.
    ControlSource(WorkAreas& areas, const QString& aliasDotField);

    /// \a variable must outlive the control.
    template <OneOf<bool, qint64, Decimal, QString, QDate> T>
    explicit ControlSource(T& variable)
        : m_field{.type = typeOf(variable)}
        , m_read([&variable] { return Value(variable); })
        , m_write([&variable](const Value& value) { variable = std::get<T>(value.data()); })
    {}

    /// For a value that is reached in a way of its own.
    ControlSource(QString name, Field field, std::function<Value()> read,
                  std::function<void(const Value&)> write);

    /// The same source as a text, for a list whose rows are the values themselves and not their numbers.
    ControlSource asText() const;

    /// No source either, but the control's own value has a type and starts as \a initial.
    static ControlSource own(const Value& initial);

    /// "alias.field"; empty for anything but a field.
    const QString& name() const { return m_name; }
    /// The type is Any without a source, and only a field has a width.
    const Field& field() const { return m_field; }

    Value read() const { return m_read(); }
    /// True when the source then holds \a value.
    bool write(const Value& value) const;

private:
    static FieldType typeOf(const Value& value);

    QString m_name;
    Field m_field;
    std::function<Value()> m_read;
    std::function<void(const Value&)> m_write;
};

} // namespace dolvex
