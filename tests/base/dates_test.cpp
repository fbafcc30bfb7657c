/*
 * Pins the reading of dates, year first with dots, dashes or slashes, and of times on the 12-hour
 * or 24-hour clock; text that names no real day, such as 2023.02.29, gives an empty date.
 */
#include "base/dates.h"
#include "support/testing.h"

namespace dolvex {
namespace {

TEST(Dates, AreReadYearFirstAndAnythingElseIsEmpty)
{
    for (const QString text : {"2024.02.29", "2024-02-29", " 2024/2/29 "})
        EXPECT_EQ(dateText(parseDate(text)), "2024.02.29");
    for (const QString text : {"", "0000-00-00", "2023.02.29", "29.02.2024", "24.02.29", "2024.02"})
        EXPECT_EQ(dateText(parseDate(text)), "") << qPrintable(text);
}

TEST(Dates, TimesAreReadOnEitherClock)
{
    for (const QString text : {"2024-02-29 15:04:05", "2024.02.29 03:04:05 PM"})
        EXPECT_EQ(dateTimeText(parseDateTime(text)), "2024.02.29 03:04:05 PM");
    // A bad hour empties the whole value, although its date is valid.
    EXPECT_TRUE(parseDateTime(u"2024.02.29 25:00:00").isNull());
    EXPECT_TRUE(parseDateTime(u"0000-00-00 00:00:00").isNull());
}

} // namespace
} // namespace dolvex
