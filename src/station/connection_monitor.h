#pragma once

#include "station/station.h"

/// What stands behind the home panel's connection button.
namespace dolvex {

/// Whether the station is connected, and how many sales wait for their upload.
QString connectionStatus(const Station& station);

enum class LoginHost {
    Stored,  ///< The server of the station's first login.
    Default, ///< The installation's web CRM, whose reply names the database host.
};

/// On a station that is offline and set up for it: asks, tests the internet, logs the user in again at the
/// web CRM and opens the shared connection.
void offerToGoOnline(Station& station, LoginHost host);

} // namespace dolvex
