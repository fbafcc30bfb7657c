#pragma once

#include "base/decimal.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <variant>
#include <vector>

namespace dolvex {

template <typename T, typename... Types>
concept OneOf = std::disjunction_v<std::is_same<T, Types>...>;

/// What a field, a statement's parameter or a control holds.
///
/// The readers convert as far as that makes sense, and give the empty value of their type for a null.
class Value {
public:
    using Data = std::variant<std::monostate, bool, qint64, Decimal, QString, QByteArray, QDate, QDateTime>;

    /// The null value.
    Value() = default;

    template <OneOf<bool, Decimal, QString, QByteArray, QDate, QDateTime> T>
    Value(T value)
        : m_data(std::move(value))
    {}
    Value(OneOf<int, long, long long> auto whole)
        : m_data(qint64{whole})
    {}
    Value(const char* text)
        : m_data(QString(text))
    {}
    Value(std::floating_point auto) = delete;

    template <typename T>
    bool holds() const
    {
        return std::holds_alternative<T>(m_data);
    }
    bool isNull() const { return holds<std::monostate>(); }
    bool isNumber() const { return holds<qint64>() || holds<Decimal>(); }
    /// Null, false, 0, a blank text or the empty date.
    bool isEmpty() const;

    bool logical() const;
    /// Rounded when the value has decimals.
    qint64 integer() const;
    Decimal decimal() const;
    /// Dates as yyyy.mm.dd, numbers with all their decimals, logicals as "1" or "0".
    QString text() const;
    QByteArray bytes() const;
    QDate date() const;
    QDateTime dateTime() const;

    const Data& data() const { return m_data; }

    /// Numbers are equal by their amount, everything else by type and content.
    friend bool operator==(const Value& a, const Value& b);

private:
    Data m_data;
};

using Values = std::vector<Value>;

/// Makes one visitor for std::visit out of several lambdas.
template <typename... Cases>
struct Overloaded : Cases... {
    using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

} // namespace dolvex
