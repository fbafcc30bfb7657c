/*
 * Does exact arithmetic on GMP fractions, so that sums, products and quotients lose nothing;
 * rounding is left to the methods that write or shorten a value. Text is parsed into a reduced
 * fraction, the operators make new values from old ones, and scaled() does the rounding for text,
 * whole numbers and rounded(). A value points to a constant fraction, or to none when it is zero.
 */
#include "base/decimal.h"

#include "base/runtime_error.h"

#include <QRegularExpression>

#include <gmpxx.h>

#include <charconv>

namespace dolvex {

struct Decimal::Fraction {
    mpq_class value;
};

namespace {

static_assert(sizeof(long) == sizeof(qint64), "GMP takes whole numbers as long");

// The places written for a value such as 1/3, whose decimals never end.
constexpr int approximatePlaces = 16;
/// Keeps a text such as "1e999999999" from asking for gigabytes of digits.
constexpr int largestExponent = 400;

// The exponent must not be negative, as GMP takes it unsigned; callers with a negative one divide
// by the power instead.
mpz_class powerOfTen(int exponent)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, exponent);
    return power;
}

mpq_class reduced(const mpz_class& numerator, const mpz_class& denominator)
{
    mpq_class value(numerator, denominator);
    // GMP's arithmetic and comparisons expect lowest terms and a positive denominator, and
    // exactPlaces() relies on them too.
    value.canonicalize();
    return value;
}

/// The value in units of its last kept decimal, rounded half away from zero.
mpz_class scaled(const mpq_class& value, int places)
{
    // Adds a half before the division cuts. 2.345 is 469/200, so two places give (93800 + 200) /
    // 400 = 235. The sign is put back afterwards, so -2.345 becomes -235.
    const mpz_class magnitude =
        (2 * abs(value.get_num()) * powerOfTen(places) + value.get_den()) / (2 * value.get_den());
    return sgn(value) * magnitude;
}

std::string fixedText(const mpq_class& value, int places)
{
    const mpz_class units = scaled(value, places);
    std::string text = mpz_class(abs(units)).get_str();
    if (places > 0) {
        // Leaves a digit before the point: 0.05 at two places is "5", padded to "005" and then
        // written "0.05".
        if (std::ssize(text) <= places)
            text.insert(0, places + 1 - text.size(), '0');
        text.insert(text.size() - places, 1, '.');
    }
    // The sign comes from the rounded units, so -0.001 at two places is "0.00" without a minus.
    return units < 0 ? '-' + text : text;
}

/// Decimals end exactly when the denominator is made of twos and fives.
std::optional<int> exactPlaces(const mpq_class& value)
{
    mpz_class rest = value.get_den();
    const auto divideOut = [&rest](const mpz_class& factor) {
        return static_cast<int>(mpz_remove(rest.get_mpz_t(), rest.get_mpz_t(), factor.get_mpz_t()));
    };
    // For 1/40 the denominator holds three twos and one five, so three places are enough: 0.025.
    // For 1/3 a three is left over and there is no exact count.
    const int twos = divideOut(2);
    const int fives = divideOut(5);
    return rest == 1 ? std::optional(std::max(twos, fives)) : std::nullopt;
}

bool take(std::string_view& text, std::string_view anyOf)
{
    if (text.empty() || anyOf.find(text.front()) == std::string_view::npos)
        return false;
    text.remove_prefix(1);
    return true;
}

std::string_view takeDigits(std::string_view& text)
{
    const std::string_view digits = text.substr(0, text.find_first_not_of("0123456789"));
    text.remove_prefix(digits.size());
    return digits;
}

int takeSign(std::string_view& text)
{
    const bool negative = text.starts_with('-');
    take(text, "+-");
    return negative ? -1 : 1;
}

} // namespace

Decimal::Decimal(qint64 whole)
    : Decimal(whole == 0 ? Decimal() : Decimal(Fraction{static_cast<long>(whole)}))
{}

// A computed zero, as from 2 - 2, drops its fraction here, and fraction() supplies a static zero
// in its place, so the operators need no null check.
Decimal::Decimal(Fraction&& fraction)
    : m_fraction(fraction.value == 0 ? nullptr : std::make_shared<const Fraction>(std::move(fraction)))
{}

const Decimal::Fraction& Decimal::fraction() const
{
    static const Fraction zero;
    return m_fraction ? *m_fraction : zero;
}

std::optional<Decimal> Decimal::parse(std::string_view text)
{
    while (take(text, " ")) {
    }
    const int sign = takeSign(text);
    std::string digits(takeDigits(text));
    const std::string_view decimals = take(text, ".") ? takeDigits(text) : std::string_view();
    digits += decimals;

    int exponent = 0;
    if (take(text, "eE")) {
        const int exponentSign = takeSign(text);
        const std::string_view written = takeDigits(text);
        // Fails for "1e", which has no digits, and for an exponent that overflows int. The limit
        // is checked before the sign is applied, so 1e-401 is refused as well.
        if (std::from_chars(written.begin(), written.end(), exponent).ec != std::errc()
            || exponent > largestExponent)
            return std::nullopt;
        exponent *= exponentSign;
    }
    // Accepts "5." and ".5", but not "." alone, nor anything except spaces after the number.
    if (digits.empty() || text.find_first_not_of(' ') != std::string_view::npos)
        return std::nullopt;

    // The digits were joined without their point, which the exponent now makes up for: "12.50" is
    // 1250 with exponent -2, reduced to 25/2.
    exponent -= static_cast<int>(decimals.size());
    const mpz_class units = sign * mpz_class(digits, 10);
    return Decimal(Fraction{exponent < 0 ? reduced(units, powerOfTen(-exponent))
                                         : mpq_class(units * powerOfTen(exponent))});
}

std::optional<Decimal> Decimal::parse(const QString& text)
{
    return parse(text.toStdString());
}

Decimal Decimal::leading(const QString& text)
{
    // Every part is optional, so the pattern matches any text: "12 kg" gives 12, while "kg" gives
    // an empty capture and so zero.
    static const QRegularExpression number(R"(^ *[-+]?\d*\.?\d*)");
    return parse(number.match(text).captured()).value_or(Decimal());
}

std::string Decimal::toStored() const
{
    const mpq_class& value = fraction().value;
    if (const auto places = exactPlaces(value))
        return fixedText(value, *places);
    // A third is stored as "0.3333333333333333=1/3"; fromStored() reads only what follows the
    // equals sign, so nothing is lost.
    return fixedText(value, approximatePlaces) + '=' + value.get_str();
}

std::optional<Decimal> Decimal::fromStored(std::string_view text)
{
    const size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return parse(text);

    Fraction exact;
    // The denominator is checked before canonicalize(), which would divide by zero on "1/0".
    if (exact.value.set_str(std::string(text.substr(equals + 1)), 10) != 0 || exact.value.get_den() <= 0)
        return std::nullopt;
    exact.value.canonicalize();
    return Decimal(std::move(exact));
}

QString Decimal::toString() const
{
    return toString(exactPlaces(fraction().value).value_or(approximatePlaces));
}

QString Decimal::toString(int places) const
{
    return QString::fromStdString(fixedText(fraction().value, places));
}

qint64 Decimal::toInteger() const
{
    // Rounds instead of cutting: 2.5 becomes 3.
    const mpz_class whole = scaled(fraction().value, 0);
    if (!whole.fits_slong_p())
        throw RuntimeError(ErrorNumber::NumericOverflow,
                           "El número " + toString(0) + " es demasiado grande.");
    return whole.get_si();
}

Decimal Decimal::rounded(int places) const
{
    return Decimal(Fraction{reduced(scaled(fraction().value, places), powerOfTen(places))});
}

Decimal Decimal::truncated() const
{
    const mpq_class& value = fraction().value;
    // GMP's whole division cuts towards zero, so -7/2 gives -3.
    return Decimal(Fraction{mpz_class(value.get_num() / value.get_den())});
}

Decimal operator+(const Decimal& a, const Decimal& b)
{
    return Decimal(Decimal::Fraction{a.fraction().value + b.fraction().value});
}

Decimal operator-(const Decimal& a, const Decimal& b)
{
    return Decimal(Decimal::Fraction{a.fraction().value - b.fraction().value});
}

Decimal operator*(const Decimal& a, const Decimal& b)
{
    return Decimal(Decimal::Fraction{a.fraction().value * b.fraction().value});
}

Decimal operator/(const Decimal& a, const Decimal& b)
{
    // Checked first because GMP does not report a zero divisor with an exception.
    if (b.isZero())
        throw RuntimeError(ErrorNumber::DivisionByZero, "No se puede dividir entre cero.");
    return Decimal(Decimal::Fraction{a.fraction().value / b.fraction().value});
}

bool operator==(const Decimal& a, const Decimal& b)
{
    return a.fraction().value == b.fraction().value;
}

std::strong_ordering operator<=>(const Decimal& a, const Decimal& b)
{
    // Only the sign of cmp() has a meaning, so it is compared with 0 to get the ordering.
    return cmp(a.fraction().value, b.fraction().value) <=> 0;
}

} // namespace dolvex
