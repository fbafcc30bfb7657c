/*
 * Checks the web CRM that the other tests run against: its login page, its log of changes and its
 * injected faults. The tests of issuing and cancelling build on these, so a failure here makes
 * theirs doubtful.
 */
#include "platform/net/http.h"
#include "support/database.h"
#include "support/testing.h"

namespace dolvex {
namespace {

class StandIn : public testing::Test {
protected:
    QByteArray login(const QString& token, const QString& company, const QString& user,
                     const QString& password)
    {
        return httpGet({crm.host(),
                        "/tulmo/cnfi.php",
                        {{"pdoasd", token}, {"xc34rt", company}, {"md2sep", user}, {"ikla90", password}}});
    }

    crm::WebCrm crm{databaseServer()};
};

TEST_F(StandIn, TheLoginChecksAllFourValuesAndHandsOutAWorkingAccount)
{
    const QString& token = crm.loginToken();
    // One value is wrong at a time, and the reply does not tell which. The quoted password must be
    // compared as text and not become part of a condition.
    EXPECT_EQ(login("x" + token, "1024", "gerente", "2002"), "nonedata");
    EXPECT_EQ(login(token, "1025", "gerente", "2002"), "nonedata");
    EXPECT_EQ(login(token, "1024", "caja", "2002"), "nonedata");
    EXPECT_EQ(login(token, "1024", "gerente", "' OR '1"), "nonedata");

    const QString reply = login(token, "1024", "gerente", "2002");
    // The reply is a comma-separated list of name:value pairs. Numbers count from 1, so field(4)
    // is the value of the fourth pair.
    const auto field = [&](int number) { return reply.section(',', number - 1, number - 1).section(':', 1); };
    EXPECT_THAT((QStringList{field(4), field(6), field(8), field(11)}), ElementsAre("1", "12", "2", "15"));
    const crm::Account account{field(10).toUShort(), field(1), field(3), field(2)};
    EXPECT_EQ(
        RemoteConnection(account.connectionString()).execute("SELECT * FROM empresas").first("nempresa"), 1);
}

TEST_F(StandIn, ChangesOfProductsAndCustomersAreLogged)
{
    crm.run("DELETE FROM qqccd");
    crm.run("UPDATE productos SET publico = 21 WHERE nprod = 1");
    crm.run("DELETE FROM clientes WHERE ncliente = 4");
    crm.run("INSERT INTO productos (nprod) VALUES (90)");
    // GROUP_CONCAT joins its two arguments without a separator, so table productos and key 1 read
    // productos1. The log was emptied first and holds just these three changes.
    EXPECT_EQ(crm.run("SELECT GROUP_CONCAT(donde, noper ORDER BY id) AS log FROM qqccd")[0]["log"],
              "productos1,clientes4,productos90");

    crm.growCatalogue(500);
    EXPECT_EQ(crm.run("SELECT count(DISTINCT codbarras) AS n FROM productos")[0]["n"], 499);
}

TEST_F(StandIn, TheChosenStatementFailsBeforeOrAfterItTakesEffect)
{
    using Kind = RemoteError::Kind;
    // A refused statement has no effect and the next one works, which leaves 1,3. With a lost
    // reply row 2 is stored although the caller sees an error, and row 3 no longer arrives. A dead
    // link stores nothing more and also turns away new connections.
    const std::tuple<crm::Fault, Kind, const char*, bool> cases[] = {
        {crm::Fault::Refused, Kind::Refused, "1,3", true},
        {crm::Fault::ReplyLost, Kind::LinkLost, "1,2", true},
        {crm::Fault::LinkDies, Kind::LinkLost, "1", false},
    };
    for (const auto& [fault, kind, arrived, reachable] : cases) {
        for (const bool bound : {true, false}) {
            // Brings back the link that the LinkDies case took down, since each fault runs once
            // bound and once as plain text.
            crm.plugIn();
            crm.run("DELETE FROM cot_a");
            // Counting starts here, so the second insert is the one that fails, bound or not.
            crm.databaseLink().failStatement(2, fault);
            RemoteConnection connection(crm.stationAccount().connectionString());
            const auto insert = [&](int id) {
                return bound ? connection.execute("INSERT INTO cot_a (ncot1) VALUES (?)", {id})
                             : connection.execute(QString("INSERT INTO cot_a (ncot1) VALUES (%1)").arg(id));
            };

            EXPECT_TRUE(insert(1));
            EXPECT_EQ(insert(2).error.value().kind, kind);
            insert(3);
            EXPECT_EQ(crm.run("SELECT GROUP_CONCAT(ncot1 ORDER BY id) AS ids FROM cot_a")[0]["ids"], arrived);
            EXPECT_EQ(RemoteConnection(crm.stationAccount().connectionString()).isOpen(), reachable);
        }
    }
}

} // namespace
} // namespace dolvex
