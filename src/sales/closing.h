#pragma once

#include "sales/till.h"
#include "station/station.h"

namespace dolvex {

/// Checks the sale, and writes its payment rows and its closed mark in one transaction. False, after a
/// message and with nothing changed, when it may not be closed. A sale that is closed already gets no further
/// rows.
bool closeSale(Station& station, qint64 numcot1, Till till = Till::Current);

} // namespace dolvex
