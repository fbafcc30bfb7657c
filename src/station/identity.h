#pragma once

#include "station/station.h"

/// Who the station is: the random id and the working mode in the first row of `serie`.
namespace dolvex {

enum class WorkingMode { PrintingOnly, PointOfSale };

/// True until the station has an id.
bool isFirstStart(Station& station);
/// Draws the id, and stores it in one write with the mode: a first start that breaks off is asked again.
/// PrintingOnly leaves the mode as the row has it.
void createIdentity(Station& station, WorkingMode mode);

/// Into `cfg_serie` and `cfg_tipooperacion`.
void readIdentity(Station& station);
/// Into `cfg_tipooperacion` alone.
void readWorkingMode(Station& station);

/// Makes sure that the CRM's registry `cajas` knows this station. A failure is left to the next start.
void registerStation(Station& station);

} // namespace dolvex
