/*
 * Turns texts into the characters with which bar code fonts draw them. The text first becomes
 * digits or symbol values, then a check value is added, and last the values are mapped to glyphs
 * with start and stop marks around them. Code 128 has two mappings, for two families of fonts that
 * place the symbols differently. Text that cannot be encoded in Code 128 or EAN gives an empty
 * result.
 */
#include "library/bar_codes.h"

#include <QList>

namespace dolvex {
namespace {

using Digits = QList<int>;

// A character that is no digit counts as 0 and keeps its place: "12-3" gives 1, 2, 0, 3.
Digits digitsOf(const QString& text)
{
    Digits digits;
    for (const QChar character : text.trimmed())
        digits.append(std::max(character.digitValue(), 0));
    return digits;
}

/// The numbers 0 to 99 that the digits make two by two, with a zero in front of an odd count.
QList<int> pairsOf(Digits digits)
{
    // 123 is read as 01 and 23.
    if (digits.size() % 2 != 0)
        digits.prepend(0);
    QList<int> pairs;
    for (qsizetype index = 0; index < digits.size(); index += 2)
        pairs.append(10 * digits[index] + digits[index + 1]);
    return pairs;
}

/// Modulo 10, with the weights 3 and 1 in turn from the right.
Digits withCheckDigit(Digits digits)
{
    int sum = 0;
    // For 590123412345 the weighted sum is 83, and so the check digit is 7.
    for (qsizetype index = 0; index < digits.size(); ++index)
        sum += digits[index] * ((digits.size() - index) % 2 == 1 ? 3 : 1);
    // The outer remainder turns 10 into 0 when the sum ends in 0.
    digits.append((10 - sum % 10) % 10);
    return digits;
}

// Code 128

/// Each set is known by the value of its start symbol.
enum CodeSet { SetA = 103, SetB = 104, SetC = 105 };
constexpr int stopSymbol = 106;

// Symbols lie 32 above their value, save three that would fall on the blank, 127 and 128.
int firstFamilyGlyph(int symbol)
{
    switch (symbol) {
    case 0:
        return 232;
    case 95:
        return 192;
    case 96:
        return 193;
    default:
        return symbol + 32;
    }
}

// Gives 33 to 122 for symbols 0 to 89, 161 to 170 for 90 to 99, 176 to 178 for 100 to 102, and 123
// to 126 for the starts and the stop, so no two share a glyph.
int secondFamilyGlyph(int symbol)
{
    if (symbol >= SetA)
        return symbol + 20;
    if (symbol >= 100)
        return symbol + 76;
    return symbol + (symbol < 90 ? 33 : 71);
}

// None when a character lies outside the set. Set C refuses nothing, as digitsOf() reads anything
// else as 0.
std::optional<QList<int>> dataSymbols(const QString& text, CodeSet set)
{
    if (set == SetC)
        return pairsOf(digitsOf(text));

    // Set A holds the control characters where set B holds the small letters.
    const int lowest = set == SetA ? 0 : ' ';
    QList<int> symbols;
    for (const QChar character : text) {
        const int code = character.unicode();
        if (code < lowest || code >= lowest + 96)
            return std::nullopt;
        // In both sets "A", code 65, is symbol 33; in set A a tab, code 9, is 73.
        symbols.append(code < ' ' ? code + 64 : code - ' ');
    }
    return symbols;
}

QByteArray code128(const QString& text, CodeSet set, int (*glyphOf)(int))
{
    const std::optional<QList<int>> data = dataSymbols(text, set);
    if (!data)
        return {};
    // The start symbol counts once and the data by position. "1234" in set C gives 105 + 1 * 12 +
    // 2 * 34 = 185, which leaves 82.
    int check = set % 103;
    for (qsizetype index = 0; index < data->size(); ++index)
        check = (check + (index + 1) * data->at(index)) % 103;

    QByteArray glyphs;
    for (const int symbol : QList<int>{set} + *data + QList<int>{check, stopSymbol})
        glyphs += static_cast<char>(glyphOf(symbol));
    return glyphs;
}

QByteArray secondFamily128(const Value& value, CodeSet set)
{
    const bool encodable = value.holds<QString>() || value.isNumber();
    return encodable ? code128(value.text(), set, secondFamilyGlyph) : QByteArray();
}

// EAN

/// The first digit of an EAN-13 has no bars: it is told by the sets of the six that follow.
constexpr const char* leftSets[] = {"AAAAAA", "AABABB", "AABBAB", "AABBBA", "ABAABB",
                                    "ABBAAB", "ABBBAA", "ABABAB", "ABABBA", "ABBABA"};

// The left half uses '0' up for set A and 'A' up for the other set, the right half 'a' up. A 3 is
// thus '3', 'D' or 'd'.
QByteArray eanBars(const Digits& digits, const char* sets)
{
    const qsizetype half = digits.size() / 2;
    QByteArray left;
    QByteArray right;
    for (qsizetype index = 0; index < half; ++index) {
        left += static_cast<char>((sets[index] == 'A' ? '0' : 'A') + digits[index]);
        right += static_cast<char>('a' + digits[half + index]);
    }
    return '!' + left + '-' + right + '!';
}

QByteArray ean(const QString& text, qsizetype length, bool checkOnly)
{
    // The length includes the check digit, so the text must bring 12 digits for an EAN-13 and 7
    // for an EAN-8.
    const Digits digits = withCheckDigit(digitsOf(text));
    if (digits.size() != length)
        return {};
    // Plain digits with the check digit behind them, not glyphs.
    if (checkOnly)
        return text.trimmed().toLatin1() + QByteArray::number(digits.last());
    // An EAN-8 has only set A on its left, and uses four of the six letters.
    if (length == 8)
        return eanBars(digits, leftSets[0]);
    // The leading digit has a character of its own, 5 being '(', and selects the sets for the next
    // six.
    return static_cast<char>('#' + digits.first()) + eanBars(digits.sliced(1), leftSets[digits.first()]);
}

} // namespace

QByteArray _StrTo39(const QString& text)
{
    return '*' + text.toLatin1() + '*';
}

QByteArray _StrTo128A(const QString& text)
{
    return code128(text, SetA, firstFamilyGlyph);
}

QByteArray _StrTo128B(const QString& text)
{
    return code128(text, SetB, firstFamilyGlyph);
}

QByteArray _StrTo128C(const QString& text)
{
    return code128(text, SetC, firstFamilyGlyph);
}

QByteArray _StrToEan13(const QString& text, bool checkOnly)
{
    return ean(text, 13, checkOnly);
}

QByteArray _StrToEan8(const QString& text, bool checkOnly)
{
    return ean(text, 8, checkOnly);
}

QByteArray _StrToI2of5(const QString& text)
{
    QByteArray glyphs;
    // The check digit is added before pairing, so a text of even length gets the leading zero:
    // "1234" becomes 12348, read as 01, 23, 48.
    for (const int pair : pairsOf(withCheckDigit(digitsOf(text))))
        glyphs += static_cast<char>(pair + (pair < 50 ? 48 : 142));
    return '(' + glyphs + ')';
}

QByteArray Codigo128A(const Value& value)
{
    return secondFamily128(value, SetA);
}

QByteArray Codigo128B(const Value& value)
{
    return secondFamily128(value, SetB);
}

QByteArray Codigo128C(const Value& value)
{
    return secondFamily128(value, SetC);
}

} // namespace dolvex
