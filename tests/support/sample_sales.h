#pragma once

#include "platform/tables/container.h"

namespace dolvex {

/// Stores a closed sale that waits for its upload: \a lines of 2 at 23.20, paid in cash and by card.
/// \a header adds to its header's fields, or overrides them.
void addPendingSale(Container& fendro, qint64 numcot1, int lines = 2, const Assignments& header = {});

/// Stores a closed sale of \a lines different articles, each 2 at 11.60 with 16 % tax, paid in cash.
void storeSale(Container& fendro, qint64 numcot1, int lines);

} // namespace dolvex
