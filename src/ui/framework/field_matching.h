#pragma once

#include "platform/tables/table.h"

/// What the search dialog, the popup list and the query wizard share in looking for rows.
namespace dolvex {

/// C text, M memo, N number, L logical, D date, T date and time, G binary; U for a computed column.
QChar typeLetter(const Field& field);

/// What a typed text stands for in a field of that type letter: the number with which it begins, a date
/// (for a date and time too) or a logical. For the other types it is the text, trimmed.
Value typedValue(QChar type, const QString& text);

enum class ScanFrom { FirstRow, NextRow };

/// Goes to the next row that \a matches. When there is none the table stays where it was, past its end too.
bool locateOrStay(Table& table, ScanFrom start, const Table::Predicate& matches);

} // namespace dolvex
