#pragma once

#include "base/row.h"

/// What the record explorer looks for, and what it says of a find.
namespace dolvex {

/// Whether \a word, in capitals, is in the row's fields written one after the other: texts filled up to their
/// width, numbers as ten places without decimals, dates as yyyy.mm.dd, and memos only on request.
bool rowContains(const Row& row, const QString& word, bool withMemos);

enum class Match { First, Next };

/// A first match names a text field only where the word is within the part of it that the notice shows.
QString whereFound(const Row& row, const QString& word, Match match);

} // namespace dolvex
