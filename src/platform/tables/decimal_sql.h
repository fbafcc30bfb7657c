#pragma once

struct sqlite3;

namespace dolvex {

/// Teaches a connection the numbers that Decimal::toStored() writes:
///  - the collation DECIMAL compares them by amount;
///  - decimal_sum(x) adds them exactly and answers in the stored form, which is what rules should use;
///  - sum(x) adds them exactly too, and answers the nearest SQL number, so that it can be compared.
void registerDecimalSql(sqlite3* connection);

} // namespace dolvex
