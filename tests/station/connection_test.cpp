/*
 * Follows the remote database connection from its parameters to its loss. The first tests cover
 * how the ODBC string is quoted and how scrambled parameters are read back from `datdat`. The rest
 * run against a real server that they unplug and plug in again, and watch the operator's notices,
 * the `lconconexioninternet` flag and the server's connection number to tell whether a connection
 * was kept, replaced or given up.
 */
#include "base/guard.h"
#include "station/connection.h"
#include "support/database.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

TEST(ConnectionString, NoValueCanAddAnAttribute)
{
    const Connection values{
        .dbUser = "u", .dbDataBase = " d", .dbUID = "x;UID={r}", .dbHost = "h", .dbPort = "1"};
    // The password is wrapped in braces and its own closing brace is doubled, so x;UID={r} becomes
    // {x;UID={r}}} and its semicolon ends nothing. The blank before d is kept.
    EXPECT_EQ(connectionString(values),
              "DRIVER={MySQL ODBC 5.1 Driver};SERVER=h;PORT=1;UID=u;PWD={x;UID={r}}};DATABASE= d;option=3;");
}

using StoredParameters = StationTest;

TEST_F(StoredParameters, AreRestoredExactly)
{
    station.connection.dbUser = "kept";
    // `datdat` has no parameters yet, and a failed read must leave the connection as it was.
    EXPECT_FALSE(GetParametersConnectionTULMO(station));
    EXPECT_EQ(station.connection.dbUser, "kept");

    const ScramblerKeys keys{.crypt = "CYQILXDL"};
    const QByteArray awkward = crypt("Clave-Secreta-77", keys);
    // The password is chosen for its scrambled form: storage that trimmed trailing blanks or
    // stopped at a zero byte would lose part of it.
    ASSERT_TRUE(awkward.endsWith(' ') && awkward.contains('\0'));
    Installation installation = home.load();
    installation.keys = keys;
    // The host is stored with a web port, crm.example:8080, but is read back as crm.example; the
    // database port 3306 comes from `jald`.
    station.fendro().insert("datdat", {{"act1", crypt("peña", keys)},
                                       {"pard", crypt("base", keys)},
                                       {"js3k", awkward},
                                       {"nilo", crypt("crm.example:8080", keys)},
                                       {"jald", crypt("3306", keys)},
                                       {"idem", crypt("1024", keys)}});

    // The parameters can only be read with the keys that scrambled them, so this station is built
    // from the changed installation.
    Station nextRun(installation, prompter, clock);
    EXPECT_TRUE(GetParametersConnectionTULMO(nextRun));
    const Connection& read = nextRun.connection;
    EXPECT_THAT(
        (QStringList{read.dbUser, read.dbDataBase, read.dbUID, read.dbHost, read.dbPort, read.idempresa}),
        ElementsAre("peña", "base", "Clave-Secreta-77", "crm.example", "3306", "1024"));
}

class SharedConnection : public StationTest {
protected:
    // `crm` is already running here, because members are initialised before the constructor's
    // body.
    SharedConnection() { logIn(station.connection); }

    void logIn(Connection& connection) const
    {
        const crm::Account account = crm.stationAccount();
        connection = {.dbUser = account.user,
                      .dbDataBase = account.schema,
                      .dbUID = account.password,
                      .dbHost = "127.0.0.1",
                      .dbPort = QString::number(account.port),
                      .lconconexioninternet = true};
    }
    // The server numbers its connections upwards, so the same number means the same connection and
    // a higher one means a new connection.
    Value connectionId() { return remoteExecute(station, "SELECT CONNECTION_ID() AS id").first("id"); }

    crm::WebCrm crm{databaseServer()};
};

TEST_F(SharedConnection, TheInternetIsThereWhenTheProbeAddressAnswers)
{
    const Installation installation{.internetProbe = "http://" + crm.host() + "/"};
    EXPECT_TRUE(CheckConnection(installation));
    crm.unplug();
    EXPECT_FALSE(CheckConnection(installation));
}

TEST_F(SharedConnection, StartUpConnectsOnlyWithInternetAndAFailureKeepsTheFlag)
{
    EXPECT_TRUE(connectAtStartUp(station));
    EXPECT_THAT(prompter.notices, ElementsAre("Estableciendo la conexión... ", "Sistema en línea... "));

    // The server is still reachable here; the cleared flag alone prevents the connection.
    station.connection.lconconexioninternet = false;
    EXPECT_FALSE(connectAtStartUp(station));

    station.connection.lconconexioninternet = true;
    crm.unplug();
    EXPECT_FALSE(connectAtStartUp(station));
    EXPECT_EQ(prompter.notices.last(), "Sistema fuera de línea... ");
    // A failure at start-up leaves the flag set, whereas a failed `ConnectionTULMO` clears it.
    EXPECT_TRUE(station.connection.lconconexioninternet);
}

TEST_F(SharedConnection, IsReplacedOnlyWhenTheProbeFails)
{
    ASSERT_TRUE(AbreConexionRemota(station));
    const Value first = connectionId();
    ConnectionTULMO(station);
    EXPECT_EQ(connectionId(), first);

    // Unplugging breaks the open connection even though the server is back before the next probe.
    crm.unplug();
    crm.plugIn();
    ConnectionTULMO(station);
    const Value second = connectionId();
    EXPECT_GT(second.integer(), first.integer());

    // This time the server never went away: changing the company's number is enough to make the
    // probe fail and the connection be replaced.
    crm.run("UPDATE empresas SET nempresa = 2");
    ConnectionTULMO(station);
    EXPECT_GT(connectionId().integer(), second.integer());
    EXPECT_THAT(prompter.notices, testing::Each("Sistema Online "));
    EXPECT_TRUE(station.connection.lconconexioninternet);
}

TEST_F(SharedConnection, WhenItCannotBeReplacedTheStationGoesOfflineOrEnds)
{
    ASSERT_TRUE(AbreConexionRemota(station));
    crm.unplug();
    ConnectionTULMO(station);
    EXPECT_THAT(prompter.notices, ElementsAre("Sistema fuera de línea... "));
    EXPECT_FALSE(station.connection.lconconexioninternet);
    EXPECT_FALSE(remoteExecute(station, "SELECT 1"));

    // With this setting the same failure ends the program by throwing `Shutdown` instead of
    // carrying on offline.
    station.settings.cfg_lsalidaautomatica = true;
    EXPECT_THROW(ConnectionTULMO(station), Shutdown);
}

TEST_F(SharedConnection, AMissingDriverIsToldWithItsRemedy)
{
    Installation installation = home.load();
    installation.odbc.driver = "No Such Driver";
    Station bare(installation, prompter, clock);
    // The fixture filled in only its own station. Without the flag set here, start-up would return
    // false before it tried the driver.
    logIn(bare.connection);

    prompter.expect("odbc-mariadb");
    EXPECT_FALSE(connectAtStartUp(bare));
}

} // namespace
} // namespace dolvex
