#include "station/connection_monitor.h"

#include "station/connection.h"
#include "station/login.h"
#include "station/stored_account.h"

#include <QScopedValueRollback>

namespace dolvex {
namespace {

void logInAndConnect(Station& station, const QString& webHost, LoginHost kind)
{
    station.prompter.notice(reconnectingNotice);
    const QScopedValueRollback reconnecting(station.run.lReestableciendoConexion, true);
    const Credentials credentials = cachedCredentials(station);
    const QString reply = PeticionDeConexion(station.installation, webHost, credentials);

    // The user has typed nothing here that they could correct, so a refusal reads as a reply still to come.
    if (const LoginOutcome outcome = outcomeOf(reply); outcome != LoginOutcome::Accepted) {
        station.prompter.clearNotice();
        return tellLoginFailure(station.prompter,
                                outcome == LoginOutcome::Refused ? LoginOutcome::NotYetAnswered : outcome);
    }

    Connection& connection = station.connection;
    takeDatabaseAccount(connection, reply);
    if (kind == LoginHost::Stored) {
        station.user.sys_idempresa = credentials.idempresa.trimmed();
    } else {
        connection.dbHost = CampoDeRespuesta(reply, ReplyField::DatabaseHost);
        connection.dbPort = Settings().cfg_puerto;
    }
    station.prompter.notice(AbreConexionRemota(station) ? "Sistema en Linea" : notReconnectedNotice);
}

} // namespace

QString connectionStatus(const Station& station)
{
    const QString state = station.connection.lconexioncloud ? "Sistema en Linea.\r " : "Sin Conexión.\r";
    return state + "Operaciones por Subir:" + QString::number(station.run.nPendientes);
}

void offerToGoOnline(Station& station, LoginHost host)
{
    Connection& connection = station.connection;
    QString webHost = host == LoginHost::Stored ? connection.dbHost : station.installation.crmHost;
    if (const auto account = host == LoginHost::Stored ? readStoredAccount(station) : std::nullopt) {
        webHost = account->host;
        connection.dbHost = hostWithoutPort(webHost);
        connection.dbPort = account->port;
    }

    if (connection.lconconexioninternet || !station.settings.cfg_setconinternet
        || !station.prompter.confirm(
            "No cuenta con Conexión a Internet, ¿Desea Intentar Reestablecer la Conexión?", "Punto de Venta ",
            Answer::No))
        return;

    connection.lconconexioninternet = CheckConnection(station.installation);
    if (!connection.lconconexioninternet) {
        return station.prompter.tell("Aún no cuenta con Conexión a Internet, Por favor Inténtelo Nuevamete.",
                                     "Punto de Venta");
    }
    station.prompter.notice(internetIsBackNotice);
    if (!connection.lconexioncloud)
        logInAndConnect(station, webHost, host);
}

} // namespace dolvex
