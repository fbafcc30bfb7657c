/*
 * Covers logging in, from reading the server's text reply to the rights the user ends up with. A
 * login at the web CRM that succeeds stores the database account and caches the user; later ones
 * can then be answered from the cache while the server is unplugged. The fixture runs a real CRM
 * and a station installed for it, and the tests compare the outcome, the cached rows and the
 * rights in `station.user`. An older kind of login keeps its account in an ini file instead.
 */
#include "crm/stations.h"
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "station/login.h"
#include "station/stored_account.h"
#include "support/database.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

// Eight fields, each a letter, a colon and a value, closed by a comma. Some values are awkward on
// purpose: 12.9 and 7x are not whole numbers.
const QString wholeReply = "u:ana,b:tienda,c:s3<r,s:2,h:bd.example,p:12.9,e:1,n:7x,";

TEST(LoginReply, OnlyAWholeOneIsAccepted)
{
    using enum LoginOutcome;
    // Line breaks around a reply and three further fields are accepted. Losing the final comma
    // makes it incomplete, and a warning in front spoils it even though every field follows. Not
    // Found refuses a reply that is otherwise whole.
    const std::pair<QString, LoginOutcome> cases[] = {
        {wholeReply, Accepted},
        {"\r\n" + wholeReply + "n:Peña,p:3306,d:15\n", Accepted},
        {"", NoConnection},
        {"nonedata", Refused},
        {wholeReply + "x:Not Found,", Refused},
        {"espere", NotYetAnswered},
        {wholeReply.chopped(1), NotYetAnswered},
        {wholeReply + QString(16384, 'x'), NotYetAnswered},
        {wholeReply + QChar(0), NotYetAnswered},
        {QString(":,").repeated(11), NotYetAnswered},
        {"<html><style>" + QString("a:b,").repeated(12) + "</style>Error 500</html>", NotYetAnswered},
        {"Warning: mysql_connect(): denied, " + wholeReply, NotYetAnswered},
    };
    for (const auto& [reply, outcome] : cases)
        EXPECT_EQ(outcomeOf(reply), outcome) << qPrintable(reply.left(80));
}

TEST(LoginReply, FieldsAreTakenByPosition)
{
    // Letters cannot identify a field, since n and p occur twice in a longer reply. The password
    // is simply the third value.
    EXPECT_EQ(CampoDeRespuesta(wholeReply, ReplyField::DatabasePassword), "s3<r");
    // Numbers are read as far as they go: 12.9 gives 12, 7x gives 7 and tienda gives 0. A field
    // beyond the end gives an empty text.
    EXPECT_EQ(numberInReply(wholeReply, ReplyField::Profile), 12);
    EXPECT_EQ(numberInReply(wholeReply, ReplyField::Employee), 7);
    EXPECT_EQ(numberInReply(wholeReply, ReplyField::Schema), 0);
    EXPECT_EQ(CampoDeRespuesta(wholeReply, ReplyField::MaximumDiscount), "");
}

class Login : public testing::Test {
protected:
    LoginOutcome logIn(const QString& name, const QString& password)
    {
        return logInOnline(station, {crm.companyId(), name, password}, {crm.host(), "3399"});
    }
    void addProfile(int number, int level)
    {
        station.fendro().insert(
            "perfiles",
            {{"nperfil", number}, {"nivelacc", level}, {"cotiza", 1}, {"precios", 2}, {"v_ajust", 1}});
    }
    Value cachedUsers() { return station.fendro().scalar("SELECT count(*) FROM rh"); }

    // The order of these members matters: the station is built from `crm`, `home`, `prompter` and
    // `clock`, and `user` refers into the station.
    crm::WebCrm crm{databaseServer()};
    QTemporaryDir home;
    FixedClock clock;
    ScriptedPrompter prompter;
    Station station{crm::installStation(crm, home.path()), prompter, clock};
    User& user = station.user;
};

TEST_F(Login, OnlyASuccessStoresTheServerAndCachesTheUser)
{
    // This password belongs to admin, so the server knows it but refuses it for gerente.
    EXPECT_EQ(logIn("gerente", "1001"), LoginOutcome::Refused);
    EXPECT_FALSE(readStoredAccount(station));
    EXPECT_EQ(cachedUsers(), 0);

    // The blanks around the password are dropped before it is checked and cached, as the last line
    // shows.
    ASSERT_EQ(logIn("gerente", " 2002 "), LoginOutcome::Accepted);
    EXPECT_EQ(readStoredAccount(station)->host, crm.host());
    EXPECT_EQ(station.connection.dbHost, "127.0.0.1");
    EXPECT_EQ(station.connection.dbUID, crm.stationAccount().password);
    EXPECT_EQ(station.fendro().scalar("SELECT nmaxdesc FROM rh"), 15);
    EXPECT_EQ(cachedCredentials(station).spassword, "2002");
}

TEST_F(Login, ACachedUserNeedsNoServerButTheWholePasswordAndTheirOwnName)
{
    ASSERT_EQ(logIn("caja", "3003"), LoginOutcome::Accepted);
    crm.unplug();
    // The beginning of the right password is not enough, nor is another user's name with it.
    // Offline, both count as no connection rather than as a refusal.
    EXPECT_EQ(logIn("caja", "300"), LoginOutcome::NoConnection);
    EXPECT_EQ(logIn("admin", "3003"), LoginOutcome::NoConnection);

    ASSERT_EQ(logIn("caja", "3003"), LoginOutcome::Accepted);
    EXPECT_EQ(user.sys_nivusuario, 5) << "the profile's number stands in for its level";
    // Until now `perfiles` had no row for profile 5, so the level was 5. With this row it becomes
    // 3.
    addProfile(5, 3);
    ASSERT_EQ(logIn("caja", "3003"), LoginOutcome::Accepted);
    EXPECT_EQ(user.sys_nivusuario, 3);
    EXPECT_EQ(user.sys_nmaxdesc, 5);
    EXPECT_EQ(cachedUsers(), 1);
}

TEST_F(Login, EveryKindStartsFromTheRightsOfNobody)
{
    addProfile(1, 1);
    // The order matters: the first login caches the guest for the two that follow.
    const std::function<void()> lesserLogins[] = {
        [&] { logIn("invitado", "5005"); }, // at the web CRM
        [&] { logIn("invitado", "5005"); }, // from the cache
        [&] { logInOffline(station, "5005"); },
    };
    for (const auto& lesserLogin : lesserLogins) {
        // Logging in as admin before each round leaves rights behind that the lesser login has to
        // clear.
        ASSERT_EQ(logIn("admin", "1001"), LoginOutcome::Accepted);
        ASSERT_EQ(user.sys_lmodprecio, 2);
        lesserLogin();
        EXPECT_EQ(user.sys_nombre, "invitado");
        EXPECT_GE(user.sys_nivusuario, 8);
        EXPECT_EQ(user.sys_lcotiza + user.sys_lmodprecio + user.sys_lvajust, 0);
    }
}

TEST_F(Login, APasswordWhoseScrambledFormEndsInABlankIsFoundOffline)
{
    // The key and password are chosen so that the scrambled form ends in a blank, which a trimmed
    // comparison would lose.
    const ScramblerKeys keys{.crypt = "CYQILXDL"};
    Installation installation = station.installation;
    installation.keys = keys;
    Station offline(installation, prompter, clock);
    const QByteArray scrambled = crypt("Clave-Secreta-77", keys);
    ASSERT_TRUE(scrambled.endsWith(' '));
    offline.fendro().insert("rh", {{"usuario", "ana"}, {"contrasena", scrambled}});

    EXPECT_FALSE(logInOffline(offline, "Clave-Secreta-7"));
    // Only the password is given; the user is found by it, as the cached name confirms.
    EXPECT_TRUE(logInOffline(offline, "Clave-Secreta-77"));
    EXPECT_EQ(cachedCredentials(offline).usuario, "ana");
}

TEST_F(Login, TheOlderLoginKeepsTheAccountInTheIniFileAndGivesNoPriceRights)
{
    addProfile(12, 2);
    const QString ini = resolvePath(station.folders.DATA_LOCALPATH, "Dolvex.INI");
    EXPECT_EQ(logInAtDefaultHost(station, {crm.companyId(), "gerente", "x"}), LoginOutcome::Refused);
    EXPECT_FALSE(fileExists(ini));

    ASSERT_EQ(logInAtDefaultHost(station, {crm.companyId(), "gerente", "2002"}), LoginOutcome::Accepted);
    const QByteArray stored = QByteArray::fromBase64(IniFile(ini).value("cnfi", "JS3K").toLatin1());
    // Scrambling twice with the same keys gives back the original, so `crypt` also unscrambles.
    EXPECT_EQ(crypt(stored, station.installation.keys), crm.stationAccount().password);
    EXPECT_EQ(user.sys_nivusuario, 2);
    // The profile grants 2 for prices, but this login leaves that right at 0 while still taking
    // the level from the profile.
    EXPECT_EQ(user.sys_lmodprecio, 0);
    EXPECT_FALSE(readStoredAccount(station));
}

} // namespace
} // namespace dolvex
