#pragma once

#include "station/station.h"

namespace dolvex {

/// Opens the sale tables and `centinela`, each with a row buffer.
bool AbreTodosLosArchivos(Station& station);

} // namespace dolvex
