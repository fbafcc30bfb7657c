#pragma once

namespace dolvex {

/// The two sale forms. The older one prices from list 1 only, keeps its lines without tax, and knows no
/// customers, shifts, notes, discounts, charges or batches.
enum class Till { Current, Older };

} // namespace dolvex
