#pragma once

#include "station/station.h"

/// The two synchronisation bars of the main menu. Both need the internet and ask twice.
namespace dolvex {

/// Applies the change log, uploads every pending sale, tells how many arrived, and names those that the CRM
/// refused with its reasons.
void SubeOperacionesVentas(Station& station);

/// Downloads the catalogues, whether or not today's download is done.
void ActualizaCatalogosManual(Station& station);

} // namespace dolvex
