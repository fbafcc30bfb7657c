/*
 * Exercises RemoteConnection over ODBC against a real database server. Statements go through the
 * connection under test, while crm.run() prepares tables and looks at stored data by another way.
 * Failures come back as a RemoteError inside the result, and the tests tell its kinds apart:
 * refused by the server, link lost, or not connected at all.
 */
#include "platform/odbc/remote_connection.h"
#include "support/database.h"
#include "support/testing.h"

namespace dolvex {
namespace {

using namespace std::chrono_literals;
using Kind = RemoteError::Kind;

class Remote : public testing::Test {
protected:
    // Declared first because the connection string comes from it, which also makes it outlive the
    // connection.
    crm::WebCrm crm{databaseServer()};
    RemoteConnection connection{crm.stationAccount().connectionString()};
};

TEST_F(Remote, ValuesSurviveTheWayThereAndBack)
{
    // 5,600 characters with a quote, a backslash and a question mark, which must be neither read
    // as SQL nor counted as a parameter.
    const QString notes = QString("'; DROP TABLE cot1; -- \\ ¿? ").repeated(200);
    const RemoteResult inserted = connection.execute(
        "INSERT INTO cot1 (idtmp, srh, total, fcot1, hcotiza, notas, ffactura, desc_m) VALUES (?, ?, ?, ?, ?, ?, ?, ?)",
        {99'999'999'999'999, "PIÑA", 123456789012.3456_dec, QDate(2024, 2, 29), "09:05:07", notes, QDate(),
         ""});
    ASSERT_TRUE(inserted) << qPrintable(inserted.error->message);
    EXPECT_EQ(inserted.affectedRows, 1);
    // Ñ is stored as the single byte D1. Reading through the same connection would hide a wrong
    // encoding that is undone on the way back.
    EXPECT_EQ(crm.run("SELECT HEX(srh) AS latin1 FROM cot1")[0]["latin1"], "5049D141");

    const RemoteResult read = connection.execute(
        "SELECT idtmp, srh, total, fcot1, hcotiza, notas, ffactura, desc_m FROM cot1 WHERE srh = ?",
        {"PIÑA"});
    ASSERT_EQ(read.rows.size(), 1);
    // The empty date returns as null, while the empty string stays an empty string.
    EXPECT_THAT(read.rows[0].values, ElementsAre(99'999'999'999'999, "PIÑA", 123456789012.3456_dec,
                                                 QDate(2024, 2, 29), "09:05:07", notes, Value(), ""));
}

TEST_F(Remote, EveryKindOfColumnIsRead)
{
    crm.run(
        "CREATE TABLE kinds (b BLOB, d DOUBLE, f BIT, t DATETIME, z DATE, u BIGINT UNSIGNED, año VARCHAR(2000))");
    // The length is given because the literal starts with a zero byte.
    const QByteArray bytes = QByteArray("\0\xff ", 3).repeated(1000);
    const QDateTime moment(QDate(2024, 2, 29), QTime(15, 4, 5));
    // The zero date must read as an empty QDate, and ~0 is 18446744073709551615, too large for a
    // signed 64-bit integer.
    ASSERT_TRUE(connection.execute("INSERT INTO kinds VALUES (?, 0.1, 1, ?, '0000-00-00', ~0, ?)",
                                   {bytes, moment, QString(1024, u'ñ')}));
    ASSERT_TRUE(connection.execute("INSERT INTO kinds (b, f, año) VALUES ('x', 0, ?)", {QString(1024, 'n')}));

    const RemoteResult read = connection.execute("SELECT * FROM kinds");
    ASSERT_EQ(read.rows.size(), 2);
    EXPECT_THAT(read.rows[0].values, ElementsAre(bytes, 0.1_dec, true, moment, QDate(),
                                                 18446744073709551615_dec, QString(1024, u'ñ')));
    EXPECT_EQ(read.rows[1]["f"], false);
    // The column is found in capitals, ñ included.
    EXPECT_EQ(read.rows[1]["AÑO"], QString(1024, 'n'));
}

TEST_F(Remote, ARefusedStatementIsAResultAndTheConnectionGoesOn)
{
    const RemoteResult refused = connection.execute("SELECT nada FROM empresas WHERE nempresa = ?", {1});
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error->kind, Kind::Refused);
    EXPECT_TRUE(refused.error->message.contains("nada"));
    EXPECT_TRUE(connection.execute("DELETE FROM cot1 WHERE ncot1 = ?", {1})) << "no row is no failure";
}

TEST_F(Remote, APasswordMayHoldAnything)
{
    crm::Account account = crm.stationAccount();
    // These characters have a meaning of their own in an ODBC connection string.
    account.password = "a;b}c{d=";
    // Refused, since the account still has its old password.
    EXPECT_EQ(RemoteConnection(account.connectionString()).connectError().value().kind, Kind::Refused);
    crm.run(
        QString("SET PASSWORD FOR '%1'@'127.0.0.1' = PASSWORD('%2')").arg(account.user, account.password));
    EXPECT_TRUE(RemoteConnection(account.connectionString()).execute("SELECT * FROM empresas"));
}

TEST_F(Remote, ASilentServerDoesNotHoldTheStation)
{
    // Short limits, so that waiting for the silent server takes about a second each time.
    const OdbcSettings hasty{.connectTimeout = 1s, .silenceTimeout = 1s};
    RemoteConnection open(crm.stationAccount().connectionString(), hasty);
    ASSERT_TRUE(open.isOpen());
    crm.goSilent();

    EXPECT_EQ(open.execute("SELECT * FROM empresas").error.value().kind, Kind::LinkLost);
    RemoteConnection late(crm.stationAccount().connectionString(), hasty);
    EXPECT_EQ(late.connectError().value().kind, Kind::LinkLost);
    // A connection that was never made reports this kind instead of trying the link again.
    EXPECT_EQ(late.execute("SELECT 1").error.value().kind, Kind::NotConnected);
}

} // namespace
} // namespace dolvex
