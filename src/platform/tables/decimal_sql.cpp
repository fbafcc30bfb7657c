/*
 * Adds to an SQLite connection an ordering and two exact sums for numbers kept as decimal text.
 * The ordering trusts floating point where two amounts lie clearly apart and turns to Decimal
 * where they are close. Both sums share one kind of accumulator, kept in SQLite's memory for the
 * group, and differ only in how they hand back the total.
 */
#include "platform/tables/decimal_sql.h"

#include "base/decimal.h"

#include <sqlite3.h>

#include <charconv>
#include <cmath>
#include <new>

namespace dolvex {
namespace {

std::optional<double> approximately(std::string_view text)
{
    double number = 0;
    const bool read = std::from_chars(text.begin(), text.end(), number).ec == std::errc();
    return read && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

int compareDecimals(void*, int sizeA, const void* dataA, int sizeB, const void* dataB)
{
    const std::string_view a(static_cast<const char*>(dataA), sizeA);
    const std::string_view b(static_cast<const char*>(dataB), sizeB);
    if (a == b)
        return 0;

    // Scans compare many numbers that are plainly apart; only close ones are worth reading exactly.
    const auto nearA = approximately(a);
    const auto nearB = approximately(b);
    // For 1000 and 1000.01 the gap of 0.01 exceeds the margin of about 0.000001, so the doubles
    // decide. For 1000000000 and 1000000001 the gap of 1 is just under the margin of 1.000000001,
    // so both are read exactly.
    if (nearA && nearB && std::abs(*nearA - *nearB) > 1e-9 * (1 + std::abs(*nearA)))
        return *nearA < *nearB ? -1 : 1;

    const auto order = Decimal::fromStored(a).value_or(0) <=> Decimal::fromStored(b).value_or(0);
    return std::is_lt(order) ? -1 : std::is_gt(order) ? 1 : 0;
}

/// Lives in memory that SQLite allocates and zeroes for each group.
struct Sum {
    // False in zeroed memory, so it tells whether a Decimal has been built in storage yet; total()
    // needs one there.
    bool started;
    alignas(Decimal) std::byte storage[sizeof(Decimal)];

    Decimal& total() { return *std::launder(reinterpret_cast<Decimal*>(storage)); }
};

template <int sign>
void addToSum(sqlite3_context* context, int, sqlite3_value** arguments)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_value_text(arguments[0]));
    if (!text)
        return;
    auto* sum = static_cast<Sum*>(sqlite3_aggregate_context(context, sizeof(Sum)));
    if (!sum)
        return sqlite3_result_error_nomem(context);
    if (!std::exchange(sum->started, true))
        new (sum->storage) Decimal;
    const Decimal term = Decimal::fromStored(text).value_or(0);
    sum->total() += sign > 0 ? term : -term;
}

using Answer = void (*)(sqlite3_context*, const std::string& stored);

void asStoredText(sqlite3_context* context, const std::string& stored)
{
    sqlite3_result_text(context, stored.data(), static_cast<int>(stored.size()), SQLITE_TRANSIENT);
}

void asNumber(sqlite3_context* context, const std::string& stored)
{
    sqlite3_int64 whole = 0;
    const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), whole);
    // 12 is read to its end and stays an integer. 12.5 stops at the point, and a whole number
    // beyond 64 bits fails, so these become doubles.
    if (error == std::errc() && *end == '\0')
        sqlite3_result_int64(context, whole);
    else
        sqlite3_result_double(context, approximately(stored).value_or(0));
}

template <Answer answer, bool last>
void answerSum(sqlite3_context* context)
{
    auto* sum = static_cast<Sum*>(sqlite3_aggregate_context(context, 0));
    // When only nulls came, no accumulator exists, and leaving the result unset answers null.
    if (!sum || !sum->started)
        return;
    answer(context, sum->total().toStored());
    // SQLite frees the memory without running a destructor. A window's interim answer must leave
    // the sum alive for the rows to come.
    if (last)
        std::destroy_at(&sum->total());
}

template <Answer answer>
void registerSum(sqlite3* connection, const char* name)
{
    sqlite3_create_window_function(connection, name, 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                   nullptr, addToSum<1>, answerSum<answer, true>, answerSum<answer, false>,
                                   addToSum<-1>, nullptr);
}

} // namespace

void registerDecimalSql(sqlite3* connection)
{
    sqlite3_create_collation(connection, "DECIMAL", SQLITE_UTF8, nullptr, compareDecimals);
    registerSum<asStoredText>(connection, "decimal_sum");
    registerSum<asNumber>(connection, "sum");
}

} // namespace dolvex
