#pragma once

#include "base/row.h"

/// What the record explorer looks for, and what it says of a find.
namespace dolvex {

/// Whether \a word, in capitals, is in the row's fields written one after the other: texts filled up to their
/// width, numbers as ten places without decimals, dates as yyyy.mm.dd, and memos only on request.
bool rowContains(const Row& row, const QString& word, bool withMemos);

QString whereFound(const Row& row, const QString& word);

} // namespace dolvex
