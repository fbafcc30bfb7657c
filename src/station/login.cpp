/*
 * Lets a user in from the local cache `rh` or by asking the web CRM, and leaves the result in
 * `station.user` and `station.connection`. The cache is searched by scrambled password. An
 * accepted reply goes through logInFromReply, which caches the user, replaces `station.user` and
 * then reads the profile; a cached row goes through userOf and readProfile instead. The order
 * matters, because readProfile looks up the profile number that is already in `station.user`.
 */
#include "station/login.h"

#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "station/connection.h"
#include "station/stored_account.h"

namespace dolvex {
namespace {

// Trims before scrambling, so " 1234 " and "1234" give the same bytes. A typed password that skips
// this step would not match `contrasena`.
QByteArray scrambled(const Station& station, const QString& text)
{
    return crypt(text.trimmed().toUtf8(), station.installation.keys);
}

/// The password is what identifies a user at the station.
std::optional<Row> cachedUser(Station& station, const QByteArray& scrambledPassword)
{
    // If two rows hold the same password, the lower `recno` wins, whatever order SQLite reads them
    // in.
    Rows found = station.fendro().query("SELECT * FROM rh WHERE contrasena = ? ORDER BY recno LIMIT 1",
                                        {scrambledPassword});
    return found.empty() ? std::nullopt : std::optional(std::move(found.front()));
}

// Builds a new User, so what is not named here, such as the level and the rights, starts at its
// default and not at the previous user's value.
User userOf(const Row& cached)
{
    return {.sys_nombre = cached["usuario"].text().trimmed(),
            .sys_nperfil = cached["nperfil"].integer(),
            .sys_sucursal = cached["nsucursal"].integer(),
            .sys_nrh = cached["nrh"].integer(),
            .sys_passw = cached["contrasena"].bytes(),
            .sys_nmaxdesc = cached["nmaxdesc"].decimal()};
}

/// An empty level reads as 0, which must not outrank the administrator's 1.
void takeLevel(User& user, qint64 level)
{
    if (level >= 1)
        user.sys_nivusuario = level;
}

void logInFromCache(Station& station, const Row& cached, const Credentials& credentials)
{
    // `user` refers to `station.user` itself, so the provisional level is in place when
    // readProfile runs. With `nperfil` 3 the level is 3 at first; a profile row replaces it, and
    // without one it stays 3.
    User& user = station.user = userOf(cached);
    user.sys_idempresa = credentials.idempresa.trimmed();
    takeLevel(user, user.sys_nperfil); // until the station has the profile itself
    readProfile(station);
    station.connection.dbSuc = cached["nsucursal"].text();
    station.connection.dbNivel = cached["nperfil"].text();
}

void RegistraUsuarioLocal(Station& station, const User& user, const Credentials& credentials)
{
    // The test is by password alone, as in cachedUser, so repeated logins do not pile up rows.
    if (cachedUser(station, user.sys_passw))
        return;
    station.fendro().insert("rh", {{"nrh", user.sys_nrh},
                                   {"nsucursal", user.sys_sucursal.value_or(0)},
                                   {"nperfil", user.sys_nperfil},
                                   {"usuario", credentials.usuario},
                                   {"contrasena", user.sys_passw},
                                   {"empresa", credentials.idempresa},
                                   {"nmaxdesc", user.sys_nmaxdesc}});
}

void logInFromReply(Station& station, const QString& reply, const Credentials& credentials)
{
    const User user{.sys_nombre = credentials.usuario.trimmed(),
                    .sys_nperfil = numberInReply(reply, ReplyField::Profile),
                    .sys_sucursal = numberInReply(reply, ReplyField::Branch),
                    .sys_nrh = numberInReply(reply, ReplyField::Employee),
                    .sys_passw = scrambled(station, credentials.spassword),
                    .sys_nmaxdesc = Decimal::leading(CampoDeRespuesta(reply, ReplyField::MaximumDiscount)),
                    .sys_idempresa = credentials.idempresa.trimmed()};
    RegistraUsuarioLocal(station, user, credentials);
    station.user = user;
    readProfile(station);

    Connection& connection = station.connection;
    takeDatabaseAccount(connection, reply);
    // The connection keeps these fields as text, while `user` holds them as numbers, with 0 for a
    // blank one.
    connection.dbSuc = CampoDeRespuesta(reply, ReplyField::Branch);
    connection.dbNivel = CampoDeRespuesta(reply, ReplyField::Profile);
    connection.dbNRH = CampoDeRespuesta(reply, ReplyField::Employee);
}

// Runs while no database account is stored. A login that is not accepted returns before anything
// is stored, so the next attempt comes this way again.
LoginOutcome logInForTheFirstTime(Station& station, const Credentials& credentials, const Server& server)
{
    const QString reply = PeticionDeConexion(station.installation, server.host, credentials);
    Connection& connection = station.connection;
    // The database host goes without the web server's port: "crm:8080" becomes "crm". Both values
    // are set before the outcome is known.
    connection.dbHost = hostWithoutPort(server.host.trimmed());
    connection.dbPort = server.puerto.trimmed();
    const LoginOutcome outcome = outcomeOf(reply);
    if (outcome != LoginOutcome::Accepted)
        return outcome;

    logInFromReply(station, reply, credentials);
    // Comes after logInFromReply, which fills the connection's user, schema and password. The host
    // is stored as given, with its port, and not as `dbHost`.
    writeStoredAccount(station.fendro(), station.installation.keys,
                       {.user = connection.dbUser,
                        .schema = connection.dbDataBase,
                        .password = connection.dbUID,
                        .host = server.host,
                        .port = server.puerto,
                        .idempresa = credentials.idempresa});
    return outcome;
}

/// In Base64, since a scrambled text may hold a line break.
void writeAccountToIniFile(Station& station)
{
    const Connection& connection = station.connection;
    IniFile file(resolvePath(station.folders.DATA_LOCALPATH, station.run.INIFILE));
    for (const auto& [key, value] : {std::pair{"ACT1", connection.dbUser},
                                     {"PARD", connection.dbDataBase},
                                     {"JS3K", connection.dbUID},
                                     {"NILO", connection.dbHost}})
        file.setValue("cnfi", key, scrambled(station, value).toBase64());
    file.save();
}

} // namespace

LoginOutcome logInOnline(Station& station, const Credentials& credentials, const Server& server)
{
    // Without a stored account the cache is not asked, even if it knows the user, since the reply
    // is what brings the database account.
    if (!readStoredAccount(station))
        return logInForTheFirstTime(station, credentials, server);

    GetParametersConnectionTULMO(station);
    const std::optional<Row> cached = cachedUser(station, scrambled(station, credentials.spassword));
    // The password may be cached for somebody else: if "caja1" types the password of "caja2", the
    // names differ and the web CRM decides.
    if (cached && (*cached)["usuario"].text().trimmed() == credentials.usuario.trimmed()) {
        logInFromCache(station, *cached, credentials);
        return LoginOutcome::Accepted;
    }

    const QString reply = PeticionDeConexion(station.installation, server.host, credentials);
    const LoginOutcome outcome = outcomeOf(reply);
    if (outcome == LoginOutcome::Accepted)
        logInFromReply(station, reply, credentials);
    return outcome;
}

void changeServer(Station& station, const Server& server)
{
    // Changes the host and the port and writes the rest back as it was read. With no stored
    // account nothing happens.
    if (std::optional<StoredAccount> account = readStoredAccount(station)) {
        account->host = server.host;
        account->port = server.puerto;
        writeStoredAccount(station.fendro(), station.installation.keys, *account);
    }
}

LoginOutcome logInAtDefaultHost(Station& station, const Credentials& credentials)
{
    const QString reply = PeticionDeConexion(station.installation, station.installation.crmHost, credentials);
    const LoginOutcome outcome = outcomeOf(reply);
    if (outcome != LoginOutcome::Accepted)
        return outcome;

    logInFromReply(station, reply, credentials);
    // Must follow logInFromReply, whose readProfile may just have granted these two rights.
    station.user.sys_lmodprecio = station.user.sys_lvajust = 0;
    // Has to be set before the INI file is written, which records it under `NILO`.
    station.connection.dbHost = CampoDeRespuesta(reply, ReplyField::DatabaseHost);
    writeAccountToIniFile(station);
    return outcome;
}

bool logInOffline(Station& station, const QString& password)
{
    const std::optional<Row> cached = cachedUser(station, scrambled(station, password));
    if (!cached)
        return false;
    station.user = userOf(*cached);
    readProfile(station);
    return true;
}

bool hasCachedUsers(Station& station)
{
    return station.fendro().scalar("SELECT EXISTS (SELECT 1 FROM rh)").logical();
}

Credentials cachedCredentials(Station& station)
{
    // `sys_passw` is already scrambled and goes into the lookup as it is. Below, crypt with the
    // same keys turns it back into the typed password, less the trimmed blanks.
    const std::optional<Row> cached = cachedUser(station, station.user.sys_passw);
    if (!cached)
        return {};
    return {.idempresa = (*cached)["empresa"].text(),
            .usuario = (*cached)["usuario"].text(),
            .spassword = crypt(station.user.sys_passw, station.installation.keys)};
}

void readProfile(Station& station)
{
    User& user = station.user;
    // LIMIT 1 makes this loop an optional step: without a profile row the user keeps the level and
    // rights set so far.
    for (const Row& profile :
         station.fendro().query("SELECT * FROM perfiles WHERE nperfil = ? LIMIT 1", {user.sys_nperfil})) {
        // The default comes back first, so that a provisional level does not survive: a
        // provisional 3 with a `nivelacc` of 0 ends at the default, not at 3.
        user.sys_nivusuario = User().sys_nivusuario;
        takeLevel(user, profile["nivelacc"].integer());
        user.sys_lcotiza = profile["cotiza"].integer();
        user.sys_lmodprecio = profile["precios"].integer();
        user.sys_lvajust = profile["v_ajust"].integer();
    }
}

void takeDatabaseAccount(Connection& connection, const QString& reply)
{
    connection.dbUser = CampoDeRespuesta(reply, ReplyField::DatabaseUser);
    connection.dbDataBase = CampoDeRespuesta(reply, ReplyField::Schema);
    // Despite its name, `dbUID` receives the password.
    connection.dbUID = CampoDeRespuesta(reply, ReplyField::DatabasePassword);
}

} // namespace dolvex
