#pragma once

#include "station/station.h"

/// The settings come from three places, each over the one before: their defaults, the memory file
/// Dolvex.mem, and the first row of `cfg`.
namespace dolvex {

/// False when the station has no memory file yet.
bool restoreSettingsFile(Station& station);
void readSettingsRow(Station& station);
/// Writes the memory file, and the fields of `cfg` that the settings form edits.
void saveSettings(Station& station);

/// Looks `cfg_turno` up among the shifts, and stores it with its number. An unknown name keeps the number.
void saveShift(Station& station);

/// The company's currency settings, and the rate of its base currency.
void readCurrencySettings(Station& station);

} // namespace dolvex
