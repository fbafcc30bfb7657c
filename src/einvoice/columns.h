#pragma once

#include "platform/tables/table.h"

/// Reading local rows, and putting lists of columns together from them.
namespace dolvex::einvoice {

/// The rows whose key in \a tag is \a key. The table stays in that order.
Rows rowsWithKey(Table& table, const QString& tag, const QString& key);

/// Those fields of \a row, under the same names.
Assignments copied(const Row& row, std::initializer_list<const char*> fields);
Assignments operator+(Assignments first, const Assignments& second);

/// The editions keep keys and numbers as texts of digits.
qint64 wholeNumber(const QString& digits);

} // namespace dolvex::einvoice
