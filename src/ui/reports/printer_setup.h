#pragma once

#include "station/station.h"
#include "ui/desktop/desktop.h"

namespace dolvex {

/// Lets the user choose the station's printer, which is remembered, and the paper of new reports.
void setUpPrinter(Desktop& desktop, Station& station);

} // namespace dolvex
