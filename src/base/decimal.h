#pragma once

#include <QString>

#include <compare>
#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace dolvex {

/// An exact number for amounts, quantities, rates and percentages.
///
/// It is a fraction inside, so that a price divided by 1.16 and multiplied again is the same price.
/// Nothing is rounded until rounded() or toString(places) is asked for. Copies are cheap.
class Decimal {
public:
    Decimal() = default;
    Decimal(qint64 whole);
    Decimal(int whole)
        : Decimal(qint64{whole})
    {}
    Decimal(std::floating_point auto) = delete;

    /// Reads a whole text such as "-12.50" or "1.5e3"; blanks around it do not count.
    static std::optional<Decimal> parse(std::string_view text);
    static std::optional<Decimal> parse(const QString& text);
    /// The number with which \a text begins, or 0.
    static Decimal leading(const QString& text);

    /// A text that loses nothing: "46.4", or "0.3333333333333333=1/3" when the decimals never end.
    /// A reader that stops at the "=", as SQL arithmetic does, still gets a close value.
    std::string toStored() const;
    static std::optional<Decimal> fromStored(std::string_view text);

    /// All the decimals, or the first sixteen when they never end.
    QString toString() const;
    /// Exactly \a places decimals, rounded.
    QString toString(int places) const;
    /// Rounded to a whole number. Throws when that does not fit.
    qint64 toInteger() const;

    /// Half away from zero: 1.005 is 1.01 and -1.005 is -1.01.
    Decimal rounded(int places = 0) const;
    /// The whole part, toward zero.
    Decimal truncated() const;
    /// \a rate per cent of this number.
    Decimal percent(const Decimal& rate) const { return *this * rate / 100; }
    Decimal abs() const { return *this < 0 ? -*this : *this; }
    bool isZero() const { return !m_fraction; }

    Decimal operator-() const { return 0 - *this; }
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    /// Throws when \a b is 0.
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    Decimal& operator+=(const Decimal& other) { return *this = *this + other; }
    Decimal& operator-=(const Decimal& other) { return *this = *this - other; }

    friend bool operator==(const Decimal& a, const Decimal& b);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);

private:
    struct Fraction;
    explicit Decimal(Fraction&& fraction);
    const Fraction& fraction() const;

    std::shared_ptr<const Fraction> m_fraction; ///< Null for 0.
};

/// 46.40_dec is read from its digits and never passes through a double.
inline Decimal operator""_dec(const char* digits)
{
    return Decimal::parse(std::string_view(digits)).value();
}

} // namespace dolvex
