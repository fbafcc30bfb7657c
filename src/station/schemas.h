#pragma once

#include "platform/tables/container.h"

namespace dolvex {

/// The station's working data: sales, catalogues, users and settings.
Schema fendroSchema();
/// The report catalogue.
Schema auxiliarSchema();
/// The tables of the product family's other editions, on which some of the shared procedures work.
Schema editionSchema();

} // namespace dolvex
