#pragma once

#include "station/station.h"

/// Between two downloads, products and customers follow the CRM's change log `qqccd`. The watermark
/// `cfg_idqqcd` is the last entry up to which every change has been applied.
namespace dolvex {

inline constexpr char lastChangeQuery[] = "select MAX(id) AS MID from qqccd";

/// The timer's refresh. It also brings the cached users and the exchange rates up to date when the log has
/// moved, and replaces a shared connection that no longer answers.
void connectprg(Station& station);

enum class UsersAndRates { Refresh, Leave };

/// Applies the entries above the watermark, which then becomes \a lastChange unless one of them failed.
/// A row is removed only when the CRM has answered that it is gone.
void AplicaBitacoraDeCambios(Station& station, qint64 lastChange, UsersAndRates usersAndRates);

} // namespace dolvex
