#pragma once

#include "station/login_protocol.h"
#include "station/station.h"

/// Letting a user in. Every login that succeeds starts from the rights of nobody, so that no user inherits
/// those of the one before; one that fails leaves the user as it was.
namespace dolvex {

struct Server {
    QString host;   ///< Of the web CRM and of its database; may end in ":" and the port of the web server.
    QString puerto; ///< Of the database.
};

/// Checks the user against the station's cache `rh` when it knows them, and else against the web CRM.
/// The first login that succeeds stores \a server with the database account; later ones use what is stored.
LoginOutcome logInOnline(Station& station, const Credentials& credentials, const Server& server);
/// Replaces the stored server.
void changeServer(Station& station, const Server& server);

/// The login of earlier versions: it always asks the installation's web CRM, keeps the database account in
/// the INI file, and gives no right to change prices or discounts.
LoginOutcome logInAtDefaultHost(Station& station, const Credentials& credentials);

/// Finds the user by password alone. False when the cache does not know it.
bool logInOffline(Station& station, const QString& password);
bool hasCachedUsers(Station& station);
/// What the logged-in user typed, as far as the cache knows it.
Credentials cachedCredentials(Station& station);

/// Takes the level and the rights from the user's profile, if the station has it.
void readProfile(Station& station);

/// Takes the database account of an accepted reply into the `db` values.
void takeDatabaseAccount(Connection& connection, const QString& reply);

} // namespace dolvex
