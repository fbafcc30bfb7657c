/*
 * Spells amounts for printed documents: the whole part in words, then the currency, then the cents
 * as two digits. One recursive routine serves both languages, which differ only in their word
 * tables. A second set of tables holds the currency texts and picks the language through a
 * function pointer.
 */
#include "library/amount_words.h"

#include <array>

namespace dolvex {
namespace {

constexpr qint64 thousand = 1'000;
constexpr qint64 million = 1'000'000;
// The first number that is not spelled; up to 999,999,999 the millions are themselves below a
// thousand.
constexpr qint64 beyondWords = 1'000'000'000;

// The words that spelled() joins. The joints carry their own blanks, since nothing else parts the
// words.
struct Language {
    // Runs to 29 because Spanish writes the twenties as single words, with no joint.
    std::array<const char*, 29> units;   ///< From 1.
    std::array<const char*, 7> tens;     ///< From 30.
    std::array<const char*, 9> hundreds; ///< From 100.
    // For 101 to 199 only, as Spanish says CIEN for 100 but CIENTO UNO for more.
    const char* hundredBeforeRest;
    const char* tensJoint;
    const char* thousands;
    // Gets the count already in words, and chooses singular or plural by it.
    const char* (*millions)(const QString& howMany);
};

constexpr Language spanish{
    .units = {"UN",          "DOS",        "TRES",        "CUATRO",     "CINCO",      "SEIS",
              "SIETE",       "OCHO",       "NUEVE",       "DIEZ",       "ONCE",       "DOCE",
              "TRECE",       "CATORCE",    "QUINCE",      "DIECISEIS",  "DIECISIETE", "DIECIOCHO",
              "DIECINUEVE",  "VEINTE",     "VEINTIUN",    "VEINTIDOS",  "VEINTITRES", "VEINTICUATRO",
              "VEINTICINCO", "VEINTISEIS", "VEINTISIETE", "VEINTIOCHO", "VEINTINUEVE"},
    .tens = {"TREINTA", "CUARENTA", "CINCUENTA", "SESENTA", "SETENTA", "OCHENTA", "NOVENTA"},
    .hundreds = {"CIEN", "DOSCIENTOS", "TRESCIENTOS", "CUATROCIENTOS", "QUINIENTOS", "SEISCIENTOS",
                 "SETECIENTOS", "OCHOCIENTOS", "NOVECIENTOS"},
    .hundredBeforeRest = "CIENTO",
    .tensJoint = " Y ",
    .thousands = " MIL ",
    .millions = [](const QString& howMany) { return howMany == "UN" ? " MILLON " : " MILLONES "; },
};

constexpr Language english{
    .units = {"ONE",         "TWO",        "THREE",        "FOUR",         "FIVE",         "SIX",
              "SEVEN",       "EIGHT",      "NINE",         "TEN",          "ELEVEN",       "TWELVE",
              "THIRTEEN",    "FOURTEEN",   "FIFTEEN",      "SIXTEEN",      "SEVENTEEN",    "EIGHTEEN",
              "NINETEEN",    "TWENTY",     "TWENTY ONE",   "TWENTY TWO",   "TWENTY THREE", "TWENTY FOUR",
              "TWENTY FIVE", "TWENTY SIX", "TWENTY SEVEN", "TWENTY EIGHT", "TWENTY NINE"},
    .tens = {"THIRTY", "FORTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY"},
    .hundreds = {"ONE HUNDRED", "TWO HUNDRED", "THREE HUNDRED", "FOUR HUNDRED", "FIVE HUNDRED", "SIX HUNDRED",
                 "SEVEN HUNDRED", "EIGHT HUNDRED", "NINE HUNDRED"},
    .hundredBeforeRest = "ONE HUNDRED",
    .tensJoint = " ",
    .thousands = " THOUSAND ",
    .millions = [](const QString& howMany) { return howMany.startsWith("ONE") ? " MILLION " : " MILLIONS "; },
};

// Splits off the highest group and spells the rest by calling itself. 1234 gives "UN", " MIL " and
// then the words for 234, "DOSCIENTOS TREINTA Y CUATRO".
QString spelled(qint64 number, const Language& language)
{
    // A rest of 0 spells as nothing, and trimming then removes the blank that the joint left
    // behind.
    const auto followedBy = [&](const QString& words, qint64 rest) {
        return (words + spelled(rest, language)).trimmed();
    };

    if (number <= 0 || number >= beyondWords)
        return {};
    if (number < 30)
        return language.units[number - 1];
    // 47 takes entry 4 - 3 = 1, CUARENTA, and joins SIETE with " Y ". Round tens return early, or
    // they would end in a dangling "Y".
    if (number < 100) {
        const QString tens = language.tens[number / 10 - 3];
        return number % 10 == 0 ? tens : followedBy(tens + language.tensJoint, number % 10);
    }
    if (number < thousand) {
        // 100 takes the first table entry, CIEN, while 150 starts with CIENTO.
        const QString hundreds =
            number > 100 && number < 200 ? language.hundredBeforeRest : language.hundreds[number / 100 - 1];
        return followedBy(hundreds + ' ', number % 100);
    }
    if (number < million)
        return followedBy(spelled(number / thousand, language) + language.thousands, number % thousand);
    const QString millions = spelled(number / million, language);
    return followedBy(millions + language.millions(millions), number % million);
}

// The words for 0 are empty, so `none` brings its own zero, and has no blank in front as the other
// two do.
struct Wording {
    QString (*words)(qint64);
    const char* none;
    const char* one;
    const char* several;
    const char* mark;
};

constexpr Wording pesos{Cientos, "CERO PESOS ", " PESO ", " PESOS ", "/100 MN"};
constexpr Wording dolares{Cientos, "CERO DOLARES ", " DOLAR ", " DOLARES ", "/100 DLS"};
constexpr Wording dollars{hundred, "CERO DLLS ", " DLLS ", " DLLS ", "/100 M.E."};

QString inWords(const Decimal& amount, const Wording& wording)
{
    // Rounding before cutting keeps the whole part in step with the cents: 1.9996 becomes 2.000
    // and reads as two with 00 cents, not as one.
    const Decimal whole = amount.rounded(3).truncated();
    if (whole < 0)
        return amount.toString(0).rightJustified(10);
    if (whole >= beyondWords)
        return amount.toString(2);

    const char* currency = whole == 0 ? wording.none : whole == 1 ? wording.one : wording.several;
    // The last three characters are the decimals, of which two are kept: 12.345 gives "345" and
    // then "34".
    const QString cents = amount.toString(3).right(3).left(2);
    return wording.words(whole.toInteger()) + currency + cents + wording.mark;
}

} // namespace

QString moneda(const Decimal& amount)
{
    return inWords(amount, pesos);
}

QString monedaDolar(const Decimal& amount)
{
    return inWords(amount, dolares);
}

QString dolar(const Decimal& amount)
{
    return inWords(amount, dollars);
}

QString Cientos(qint64 ncientos)
{
    return spelled(ncientos, spanish);
}

QString hundred(qint64 ncientos)
{
    return spelled(ncientos, english);
}

} // namespace dolvex
