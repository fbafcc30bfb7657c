/*
 * Pins the arithmetic, reading and storing of Decimal, and how NumberMask shows numbers and
 * filters typing. Both classes are checked through tables of input and expected text.
 */
#include "base/decimal.h"
#include "base/number_mask.h"
#include "support/testing.h"

namespace dolvex {
namespace {

TEST(Decimal, RoundsHalfAwayFromZero)
{
    const std::tuple<Decimal, int, const char*> cases[] = {
        {1.005_dec, 2, "1.01"},  {-1.005_dec, 2, "-1.01"}, {1.004999_dec, 2, "1.00"},     {2.5_dec, 0, "3"},
        {-0.004_dec, 2, "0.00"}, {0.05_dec, 4, "0.0500"},  {Decimal(2) / 3, 4, "0.6667"},
    };
    for (const auto& [number, places, text] : cases) {
        EXPECT_EQ(number.toString(places), text);
        // The rounded number must equal the printed one, so -0.004 at two places is plain zero in
        // both, without a sign.
        EXPECT_EQ(number.rounded(places), Decimal::parse(QString(text)));
    }
    EXPECT_EQ((-7.9_dec).truncated(), -7);
}

TEST(Decimal, APercentageThatNeverEndsStillGivesTheExactPrice)
{
    const Decimal discount = 100 - 1.005_dec * 100 / 3; // an offer of 1.005 on a price of 3
    const Decimal reread = Decimal::fromStored((discount / 7).toStored()).value() * 7;
    // The discount is 66.5, and 66.5 percent off 3 leaves exactly 1.005 after the trip through the
    // stored text.
    EXPECT_EQ(3 - Decimal(3).percent(reread), 1.005_dec);
    // A third has no finite decimal form, so the exact fraction is stored after the digits; 46.40
    // ends and needs none.
    EXPECT_EQ((Decimal(-1) / 3).toStored(), "-0.3333333333333333=-1/3");
    EXPECT_EQ((46.40_dec).toStored(), "46.4");
}

TEST(Decimal, ReadsOnlyNumbers)
{
    EXPECT_EQ(Decimal::parse(QString(" -012.50 ")), -12.5_dec);
    EXPECT_EQ(Decimal::parse(QString(".5")), 0.5_dec);
    EXPECT_EQ(Decimal::parse(QString("1.5e-3")), 0.0015_dec);
    for (const char* text : {"", "-", ".", "1,5", "12abc", "1 2", "1e", "1e999999999", "1=5/1"})
        EXPECT_FALSE(Decimal::parse(QString(text))) << text;
    EXPECT_FALSE(Decimal::fromStored("1=1/0"));
    EXPECT_EQ(Decimal::leading(" 41.5abc"), 41.5_dec);
    EXPECT_EQ(Decimal::leading("A41"), 0);
}

TEST(Decimal, ImpossibleResultsAreErrors)
{
    EXPECT_FAILS(Decimal(1) / 0, ErrorNumber::DivisionByZero);
    // 1e19 is above the largest signed 64-bit integer, about 9.22e18.
    EXPECT_FAILS((1e19_dec).toInteger(), ErrorNumber::NumericOverflow);
}

TEST(NumberMask, ShowsTheWholeNumber)
{
    // Digits beyond the mask are shown and not cut off: 12345 under 99.99 gives 12345.00.
    const std::tuple<QStringView, Decimal, const char*> cases[] = {
        {u"$$$,$$$,$$$.$$", 1234567.895_dec, "$1,234,567.90"},
        {u"$$$,$$$,$$$.$$", -123.5_dec, "-$123.50"},
        {u"###,###,###", 999.5_dec, "1,000"},
        {u"9999999.9999", 1234, "1234.0000"},
        {u"99.99", 12345, "12345.00"},
    };
    for (const auto& [picture, number, text] : cases)
        EXPECT_EQ(NumberMask(picture).format(number), text);
}

TEST(NumberMask, AdmitsOnlyWhatFits)
{
    // Half-typed text such as "-" or "0." must pass, or the user could never reach -5 or 0.5. Five
    // whole digits fit this mask and six do not.
    const NumberMask mask(u"##,###.##");
    for (const QString typed : {"", "-", "12345", "-12345.67", ".", "0."})
        EXPECT_TRUE(mask.admits(typed)) << qPrintable(typed);
    for (const QString typed : {"123456", "1.234", "1..", "1-", "1a", "1,5", "٣"})
        EXPECT_FALSE(mask.admits(typed)) << qPrintable(typed);
    EXPECT_FALSE(NumberMask(u"###").admits(u"1."));
}

} // namespace
} // namespace dolvex
