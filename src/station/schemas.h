#pragma once

#include "platform/tables/container.h"

namespace dolvex {

/// The station's working data: sales, catalogues, users and settings.
Schema fendroSchema();
/// The report catalogue.
Schema auxiliarSchema();

} // namespace dolvex
