/*
 * Converts the one stored alternative into whatever type a caller asks for, and compares values.
 * decimal() is the hub for numbers: logical() and integer() return their own type directly and
 * send everything else through it. text() plays the same part for bytes(). Alternatives without a
 * sensible conversion end in the catch-all lambdas, which return an empty value instead of
 * throwing.
 */
#include "base/value.h"

#include "base/dates.h"
#include "base/text.h"

namespace dolvex {

bool Value::isEmpty() const
{
    // The QString case wins over the template because a plain overload is preferred on an equal
    // match. The others are empty when they equal a default-constructed value, which covers null
    // as well.
    return std::visit(Overloaded{[](const QString& text) { return isBlank(text); },
                                 []<typename T>(const T& value) { return value == T(); }},
                      m_data);
}

bool Value::logical() const
{
    // By way of decimal() the text "2" is true, while "0", a text without a number and a date are
    // false.
    return holds<bool>() ? std::get<bool>(m_data) : !decimal().isZero();
}

qint64 Value::integer() const
{
    // Going through Decimal only when needed spares whole numbers the detour. A decimal or text
    // too large for qint64 throws in toInteger().
    return holds<qint64>() ? std::get<qint64>(m_data) : decimal().toInteger();
}

Decimal Value::decimal() const
{
    return std::visit(Overloaded{[](const Decimal& number) { return number; },
                                 [](qint64 whole) { return Decimal(whole); },
                                 [](bool flag) { return Decimal(flag ? 1 : 0); },
                                 [](const QString& text) {
                                     // The stored form is tried first, because
                                     // "0.3333333333333333=1/3" must come back as exactly one
                                     // third. Only a text it cannot read falls back to its leading
                                     // number, or 0.
                                     const auto stored = Decimal::fromStored(text.toStdString());
                                     return stored ? *stored : Decimal::leading(text);
                                 },
                                 [](const auto&) { return Decimal(); }},
                      m_data);
}

QString Value::text() const
{
    return std::visit(Overloaded{[](std::monostate) { return QString(); },
                                 [](bool flag) { return QString(flag ? "1" : "0"); },
                                 [](qint64 whole) { return QString::number(whole); },
                                 [](const Decimal& number) { return number.toString(); },
                                 [](const QString& text) { return text; },
                                 [](const QByteArray& bytes) { return QString::fromUtf8(bytes); },
                                 [](QDate date) { return dateText(date); },
                                 [](const QDateTime& moment) { return dateTimeText(moment); }},
                      m_data);
}

QByteArray Value::bytes() const
{
    return holds<QByteArray>() ? std::get<QByteArray>(m_data) : text().toUtf8();
}

QDate Value::date() const
{
    return std::visit(Overloaded{[](QDate date) { return date; },
                                 [](const QDateTime& moment) { return moment.date(); },
                                 [](const QString& text) { return parseDate(text.trimmed().left(10)); },
                                 [](const auto&) { return QDate(); }},
                      m_data);
}

QDateTime Value::dateTime() const
{
    return std::visit(Overloaded{[](const QDateTime& moment) { return moment; },
                                 [](QDate date) { return date.startOfDay(); },
                                 [](const QString& text) { return parseDateTime(text); },
                                 [](const auto&) { return QDateTime(); }},
                      m_data);
}

bool operator==(const Value& a, const Value& b)
{
    // Different alternatives can be equal only when both are numbers: a qint64 5 equals a Decimal
    // 5, but neither equals the text "5" or true.
    if (a.m_data.index() != b.m_data.index())
        return a.isNumber() && b.isNumber() && a.decimal() == b.decimal();
    return a.m_data == b.m_data;
}

} // namespace dolvex
