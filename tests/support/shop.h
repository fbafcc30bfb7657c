#pragma once

#include "crm/web_crm.h"
#include "station/station.h"

namespace dolvex {

/// Fills the local catalogues with a small shop, and puts a cashier of access level 3 at its till.
///
/// | id | bar code | what it is                                     |
/// |  1 | ...0012  | 20.00 plus 16 %, costs 13.50, with three lists |
/// |  2 | ...0029  | 14.00 without tax                              |
/// |  3 | ...0036  | 100.00 plus 16 %, on offer at 80.00            |
/// |  4 | ...0043  | by batch                                       |
/// |  5 | ...0050  | with a serial number                           |
/// |  6 | ...0067  | 10.00 dollars, at 18.50                        |
/// |  7 | ...0074  | a service                                      |
/// |  8 | ...0081  | no longer sold                                 |
/// |  9 | ...0098  | without a price                                |
/// | 10 | 750123   | 1.005 without tax                              |
void openShop(Station& station);

/// Connects a station to \a crm's database as a user of the first branch.
void connectToShop(Station& station, const crm::WebCrm& crm);

} // namespace dolvex
