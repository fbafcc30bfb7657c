#include "station/connection.h"

#include "platform/net/http.h"
#include "platform/system/host.h"
#include "station/errhand.h"
#include "station/stored_account.h"

namespace dolvex {
namespace {

constexpr char offlineNotice[] = "Sistema fuera de línea... ";
constexpr char noConnection[] = "No hay conexión con el servidor.";

void goOffline(Station& station)
{
    if (errhand(station, {ErrorNumber::InvalidConnectionHandle, noConnection}) == Continuation::Cancel)
        throw Shutdown();
}

} // namespace

bool CheckConnection(const Installation& installation)
{
    return httpAnswers(installation.internetProbe, std::chrono::seconds(3));
}

bool CkeckStateConnection()
{
    return isNetworkUp();
}

QString connectionString(const Connection& connection)
{
    return crmDriverAttribute + connectionAttribute("SERVER", connection.dbHost)
           + connectionAttribute("PORT", connection.dbPort) + connectionAttribute("UID", connection.dbUser)
           + connectionAttribute("PWD", connection.dbUID)
           + connectionAttribute("DATABASE", connection.dbDataBase) + "option=3;";
}

QString hostWithoutPort(const QString& host)
{
    return host.section(':', 0, 0);
}

bool GetParametersConnectionTULMO(Station& station)
{
    const std::optional<StoredAccount> account = readStoredAccount(station);
    if (!account)
        return false;

    Connection& connection = station.connection;
    connection.dbUser = account->user;
    connection.dbDataBase = account->schema;
    connection.dbUID = account->password;
    connection.dbHost = hostWithoutPort(account->host);
    connection.dbPort = account->port;
    connection.idempresa = account->idempresa;
    return account->validado;
}

void loadMissingParameters(Station& station)
{
    if (station.connection.dbUser.isEmpty())
        GetParametersConnectionTULMO(station);
}

std::unique_ptr<RemoteConnection> openRemoteConnection(Station& station)
{
    auto opened =
        std::make_unique<RemoteConnection>(connectionString(station.connection), station.installation.odbc);
    const std::optional<RemoteError>& error = opened->connectError();
    if (!error)
        return opened;
    if (error->kind == RemoteError::Kind::NoDriver)
        station.prompter.tell(error->message, station.run.TITULO_APLICACION, Icon::Stop);
    return nullptr;
}

bool AbreConexionRemota(Station& station)
{
    station.connection.lconexioncloud.reset();
    station.connection.lconexioncloud = openRemoteConnection(station);
    return station.connection.lconexioncloud != nullptr;
}

bool reconnect(Station& station)
{
    const bool connected = AbreConexionRemota(station);
    if (!connected)
        goOffline(station);
    return connected;
}

bool connectAtStartUp(Station& station)
{
    station.prompter.notice("Estableciendo la conexión... ");
    station.connection.lconexioncloud.reset();
    const bool connected = station.connection.lconconexioninternet && AbreConexionRemota(station);
    station.prompter.notice(connected ? "Sistema en línea... " : offlineNotice);
    return connected;
}

RemoteResult remoteExecute(Station& station, const QString& sql, const Values& parameters)
{
    if (station.connection.lconexioncloud)
        return station.connection.lconexioncloud->execute(sql, parameters);
    goOffline(station);
    return {.error = RemoteError{RemoteError::Kind::NotConnected, noConnection}};
}

BoundSql remoteInsertion(const QString& table, const Assignments& columns)
{
    QString names;
    Values values;
    for (const auto& [name, value] : columns) {
        names += values.empty() ? name : ", " + name;
        values.push_back(value);
    }
    const QString marks = QString(", ?").repeated(std::ssize(values)).mid(2);
    return {"insert into " + table + " (" + names + ") values (" + marks + ')', std::move(values)};
}

bool isConnectionAlive(Station& station)
{
    return remoteExecute(station, "SELECT nempresa FROM empresas WHERE 1").first("nempresa") == 1;
}

void ConnectionTULMO(Station& station)
{
    const bool connected = isConnectionAlive(station) || reconnect(station);
    station.prompter.notice(connected ? "Sistema Online " : offlineNotice);
}

} // namespace dolvex
