#pragma once

#include "station/station.h"

namespace dolvex {

/// Hands a form's event to Monitoreo() in the name of the user who is logged in, but only where the
/// installation has defined CFG_MonitoreodeEventos as logical and true.
void auditEvent(const Station& station, int code, const QString& place);

} // namespace dolvex
