#pragma once

#include "station/station.h"

namespace dolvex {

/// Opens the sale tables and `centinela`, each with a row buffer.
bool AbreTodosLosArchivos(Station& station);

/// Gives the lines that have no invoice number the one of their sale. Closes every table.
bool ActualizaFacturaEnDatCot(WorkAreas& areas);

/// Whether that serial number came in with that purchase. Leaves `datcomp1` selected.
bool EstaEnEntradas(WorkAreas& areas, const QString& sserie, const QString& scompra);
/// Whether that serial number went out with that sale. Leaves `datcot1` selected.
bool EstaEnSalidas(WorkAreas& areas, const QString& sserie, const QString& sventa);

} // namespace dolvex
