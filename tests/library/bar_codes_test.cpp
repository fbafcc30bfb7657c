#include "library/bar_codes.h"
#include "support/testing.h"

// Symbol values, check digits and parity sets are those that zint 2.11 gives.
namespace dolvex {
namespace {

using Codes = std::vector<int>;

Codes codes(const QByteArray& glyphs)
{
    Codes result;
    for (const char glyph : glyphs)
        result.push_back(static_cast<uchar>(glyph));
    return result;
}

TEST(BarCodes, Code128HasTheSameSymbolsInBothFonts)
{
    const struct {
        char set;
        const char* text;
        Codes first; ///< Symbol value + 32, with the font's three exceptions.
        Codes second;
    } cases[] = {
        {'C', " 1234 ", {137, 44, 66, 114, 138}, {125, 45, 67, 115, 126}}, // check value 82
        {'C', "123", {137, 33, 55, 81, 138}, {125, 34, 56, 82, 126}},      // 49
        {'C', "1097", {137, 42, 129, 232, 138}, {125, 43, 168, 33, 126}},  // 0
        {'C', "1093", {137, 42, 125, 192, 138}, {125, 43, 164, 166, 126}}, // 95
        {'C', "1042", {137, 42, 74, 193, 138}, {125, 43, 75, 167, 126}},   // 96
        {'C', "1044", {137, 42, 76, 132, 138}, {125, 43, 77, 176, 126}},   // 100
        {'C', "1045", {137, 42, 77, 134, 138}, {125, 43, 78, 178, 126}},   // 102
        {'C',
         "00899095969799",
         {137, 232, 121, 122, 192, 193, 129, 131, 42, 138},
         {125, 33, 122, 161, 166, 167, 168, 170, 43, 126}},
        {'A', "\tA 1_", {135, 105, 65, 232, 49, 95, 39, 138}, {123, 106, 66, 33, 50, 96, 40, 126}},
        {'B', "Ab ~\x7f", {136, 65, 98, 232, 126, 192, 122, 138}, {124, 66, 99, 33, 165, 166, 161, 126}},
        {'A', "a", {}, {}},
        {'B', "ñ", {}, {}},
    };
    for (const auto& c : cases) {
        const auto first = std::array{_StrTo128A, _StrTo128B, _StrTo128C}[c.set - 'A'];
        const auto second = std::array{Codigo128A, Codigo128B, Codigo128C}[c.set - 'A'];
        EXPECT_EQ(codes(first(c.text)), c.first) << c.text;
        EXPECT_EQ(codes(second(c.text)), c.second) << c.text;
    }
    EXPECT_EQ(Codigo128C(1234), Codigo128C("1234"));
    EXPECT_EQ(Codigo128C() + Codigo128C(QDate(2024, 1, 2)), "");
}

TEST(BarCodes, TheFirstDigitOfAnEanChoosesTheSetsOfItsLeftHalf)
{
    const char* expected[] = {
        "#!501234-fghija!", "$!50B2DE-fghijj!", "%!50BC3E-fghiji!", "&!50BCD4-fghijh!", "'!5A12DE-fghijg!",
        "(!5AB23E-fghijf!", ")!5ABC34-fghije!", "*!5A1C3E-fghijd!", "+!5A1CD4-fghijc!", ",!5AB2D4-fghijb!",
    };
    for (int first = 0; first < 10; ++first)
        EXPECT_EQ(_StrToEan13(QString::number(first) + "50123456789"), expected[first]);
    EXPECT_EQ(_StrToEan13(" 750100000001 ", true), "7501000000012");
    EXPECT_EQ(_StrToEan8("9638507"), "!9638-fahe!");
    EXPECT_EQ(_StrToEan13("75010000000") + _StrToEan13("7501000000012") + _StrToEan8("96385074"), "");
}

TEST(BarCodes, Interleaved2Of5IsMadeEvenAfterItsCheckDigit)
{
    EXPECT_THAT(codes(_StrToI2of5("1234")), ElementsAre(40, 49, 71, 96, 41));           // 012348
    EXPECT_THAT(codes(_StrToI2of5(" 123")), ElementsAre(40, 60, 84, 41));               // 1236
    EXPECT_THAT(codes(_StrToI2of5("55")), ElementsAre(40, 53, 192, 41));                // 0550
    EXPECT_THAT(codes(_StrToI2of5("9876543")), ElementsAre(40, 240, 218, 196, 78, 41)); // 98765430
}

TEST(BarCodes, Code39TakesItsTextUnchanged)
{
    EXPECT_EQ(_StrTo39(" a-1"), "* a-1*");
}

} // namespace
} // namespace dolvex
