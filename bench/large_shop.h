#pragma once

#include "platform/tables/container.h"

namespace dolvex {

/// Product N has the bar code that is this plus N.
constexpr qint64 firstMadeUpCode = 7'502'000'000'000;

/// In alphabetical order, so that a late letter's first match lies at the far end of the table.
void addProducts(Container& fendro, int first, int last);
/// Uploaded sales of three lines.
void addHistory(Container& fendro, int sales);

} // namespace dolvex
