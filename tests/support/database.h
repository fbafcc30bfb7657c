#pragma once

#include "crm/web_crm.h"

namespace dolvex {

/// The administrator of the database server that ./dev test shares among the tests. A test program that
/// is run by hand starts a server of its own.
const crm::Account& databaseServer();

} // namespace dolvex
