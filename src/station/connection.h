#pragma once

#include "station/station.h"

/// Making and keeping the shared connection to the web CRM's database.
namespace dolvex {

inline constexpr char internetIsBackNotice[] = "Internet Restablecido....";
inline constexpr char reconnectingNotice[] =
    "Reestableciendo Conexion con ZenthoraCRM Web.... Por favor Espere";
inline constexpr char notReconnectedNotice[] = "No se Restableció la Conexión";

/// Whether remote work is worth trying. Only a statement can tell whether the link is still there.
inline bool isOnline(const Connection& connection)
{
    return connection.lconconexioninternet && connection.lconexioncloud;
}

/// Whether the internet answers now. Waits three seconds at most.
bool CheckConnection(const Installation& installation);
/// Whether the system believes that it has a network.
bool CkeckStateConnection();

QString connectionString(const Connection& connection);
/// "crm.example:8080" is the database host "crm.example".
QString hostWithoutPort(const QString& host);

/// Loads the `db` values and `idempresa` from `datdat`, and answers that row's `validado`.
/// Without a row it answers false and changes nothing.
bool GetParametersConnectionTULMO(Station& station);
/// The same, but only when there is no account yet, as after an offline login.
void loadMissingParameters(Station& station);

/// A new connection from the `db` values; null when it fails. Only a missing driver is told to the user,
/// since nothing else would ever show why the station stays offline.
std::unique_ptr<RemoteConnection> openRemoteConnection(Station& station);
/// Closes the shared connection and opens a new one. True when that succeeded.
bool AbreConexionRemota(Station& station);
/// As AbreConexionRemota(), but a failure takes the station offline, or ends it under automatic exit.
bool reconnect(Station& station);

/// The start-up's connection, with its notices. True when connected.
bool connectAtStartUp(Station& station);

/// Sends a statement on the shared connection. Without one it fails and takes the station offline.
RemoteResult remoteExecute(Station& station, const QString& sql, const Values& parameters = {});

struct BoundSql {
    QString sql;
    Values parameters;
};
/// The insertion of one row, with its columns in the order given. The names are the program's own.
BoundSql remoteInsertion(const QString& table, const Assignments& columns);

/// Whether the shared connection answers the probe.
bool isConnectionAlive(Station& station);
/// Probes the shared connection and replaces it when it is dead.
void ConnectionTULMO(Station& station);

} // namespace dolvex
