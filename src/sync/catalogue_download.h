#pragma once

#include "station/station.h"

namespace dolvex {

/// Replaces the local catalogues by the CRM's, each whole or not at all, on a connection of its own.
/// It tells its own failures, and marks the day as done unless a catalogue that a sale needs is missing.
void DescargaCatalogos(Station& station);

/// The start-up's download: nothing happens on a day that is marked as done.
void downloadCataloguesOnceADay(Station& station);

} // namespace dolvex
