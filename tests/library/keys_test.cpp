#include "library/counters.h"
#include "library/random_keys.h"
#include "library/scrambler.h"
#include "platform/tables/transaction.h"
#include "station/schemas.h"
#include "support/station_test.h"

#include <set>
#include <thread>

namespace dolvex {
namespace {

TEST(Scrambler, GivesTheBytesThatStoredValuesRelyOn)
{
    const ScramblerKeys keys{"K3Y7ABCD", "K3Y7ABCx", "0123456789abcdefg"};
    const QByteArray text = "contraseña más larga que 17";
    EXPECT_EQ(crypt(text, keys).toHex(), "9dff62165dbc8fee8910954415ed438ddbb513014c81df8aac17531ad7");
    EXPECT_EQ(crypt(crypt(text, keys), keys), text);
    EXPECT_EQ(cryptnew(text, keys), crypt(text, keys)) << "the eighth character takes no part";
    EXPECT_NE(crypt2008(text, keys), crypt(text, keys));
    EXPECT_EQ(crypt({}, keys), "");
}

TEST(RandomKeys, StationIdsDifferAndAvoidLookAlikes)
{
    Random one;
    Random another;
    EXPECT_NE(GetRandomString(40, one), GetRandomString(40, another));
    EXPECT_EQ(GetRandomString(40, one).size(), 40);
    EXPECT_EQ(GetRandomString(-1, one), "");

    const QString many = GetRandomString(5000, one);
    const std::set<QChar> seen(many.begin(), many.end());
    EXPECT_THAT(seen, testing::ElementsAreArray(QString("12345678ABCDEFGHIJKLMNPQRSTUVWXYZ")));
}

using Keys = StationTest;

TEST_F(Keys, ATakenKeyIsDrawnAgainAndTheTableStaysPut)
{
    Table& sales = station.areas.use("cot1");
    const auto draw = [&] {
        Random same(7);
        return GetRandomNIP(sales, "numcot1", same);
    };
    const qint64 first = draw();
    EXPECT_LT(first, 100'000'000'000'000);
    sales.append({{"numcot1", first}});
    sales.append({{"numcot1", 1}});
    sales.setFilter({"numcot1 = 1"});

    EXPECT_NE(draw(), first);
    EXPECT_EQ(std::tuple(sales.recno(), sales.order()), std::tuple(2, ""));
}

TEST_F(Keys, TextKeysAreFreeToo)
{
    Table& sales = station.areas.use("cot1");
    for (const QChar taken : QString("12345678ABCDEFGHIJKLMNPQRSTUVWX"))
        sales.append({{"remision", QString(taken)}});
    for (int draw = 0; draw < 20; ++draw)
        EXPECT_EQ(GeneraCadena(sales, "cotserv7", 1, station.random), "Y");

    for (int draw = 0; draw < 200; ++draw) {
        EXPECT_THAT(GetNewNIP(sales, "cotserv7", "A", station.random).toStdString(),
                    testing::MatchesRegex("A([1-9][0-9]{4}|00000|100000)"));
    }
}

TEST_F(Keys, TheNextCodeFollowsTheLastOfTheTag)
{
    Table& sales = station.areas.use("cot1");
    EXPECT_EQ(FConsecCatalogo(sales, "remision", "cotserv7"), "000001");
    for (const auto& [added, next] :
         {std::pair("000041", "000042"), {"000007", "000042"}, {"999999", "000000"}}) {
        sales.append({{"remision", added}});
        EXPECT_EQ(FConsecCatalogo(sales, "remision", "cotserv7"), next);
    }
}

TEST_F(Keys, EachKindAndSeriesCountsByItself)
{
    Container& fendro = station.fendro();
    EXPECT_EQ(TomaConsec(fendro, "facturas"), "000000001");
    EXPECT_EQ(TomaConsec(fendro, "FACTURA2", 5), "00002");
    EXPECT_EQ(TomaConsec(fendro, "notacred"), "000000001");
    EXPECT_EQ(ConsecFactura(fendro, "unico"), "000000001");
    EXPECT_EQ(ConsecFactura(fendro, " b "), "B-0000001");
    EXPECT_EQ(ConsecFactura(fendro, "B"), "B-0000002");

    EXPECT_FAILS(TomaConsec(fendro, "devcli"), ErrorNumber::InvalidArgument, "devcli");
    EXPECT_FAILS(ConsecFactura(fendro, "a = 9, b"), ErrorNumber::InvalidArgument);

    Container otherStation(fendro.path(), fendroSchema());
    const Transaction busy(otherStation);
    EXPECT_FAILS(TomaConsec(fendro, "ventas"), ErrorNumber::ExclusiveAccessDenied);
}

TEST_F(Keys, StationsThatShareTheCountersNeverGetTheSameNumber)
{
    const QString path = station.fendro().path();
    std::array<QStringList, 4> taken;
    {
        std::vector<std::jthread> stations;
        for (QStringList& numbers : taken) {
            stations.emplace_back([&] {
                Container own(path, fendroSchema());
                while (numbers.size() < 25)
                    numbers.append(TomaConsec(own, "ventas"));
            });
        }
    }
    QStringList all = taken[0] + taken[1] + taken[2] + taken[3];
    EXPECT_EQ(all.removeDuplicates(), 0);
    EXPECT_EQ(TomaConsec(station.fendro(), "ventas"), "000000101");
}

} // namespace
} // namespace dolvex
