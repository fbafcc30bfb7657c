/*
 * Recomputes profit for a whole table of sales and checks the figures written to the headers.
 * Sales 3 and 1 have the same four lines and sale 2 has none; all start with a profit of 7, which
 * reveals a header that was not touched.
 */
#include "sales/profit.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

class ProfitRun : public StationTest {
protected:
    ProfitRun()
    {
        Container& fendro = station.fendro();
        for (const int sale : {3, 2, 1})
            fendro.insert("cot1", {{"numcot1", sale}, {"subtotal", 200}, {"porccom", 10}, {"utilidad", 7}});
        fendro.execute(
            "INSERT INTO datcot1 (numcot1, grupo, puprod, cantprod, costo) SELECT numcot1, lines.* "
            "FROM cot1, (VALUES ('A', 50, 2, 30), ('A', 50, 1, 30), ('ZZZZY-CARGO', 10, 1, 0), "
            "('ZZZZZ-DESCUENTO 2', -5, 1, 0)) AS lines WHERE numcot1 <> 2");
    }

    Values figures(int sale)
    {
        return station.fendro()
            .query(
                "SELECT cargo, descuento, costos, utilbruta, comision, utilidad FROM cot1 WHERE numcot1 = ?",
                {sale})
            .front()
            .values;
    }
};

TEST_F(ProfitRun, RecomputesEverySaleThatHasLines)
{
    CalculaUtilidad(station);
    // Cost is 3 × 30 = 90 and the ordinary lines sell for 3 × 50 = 150, which leaves 60.
    // Commission is 10 % of that, so 54 remain.
    EXPECT_THAT(figures(3), ElementsAre(10, -5, 90, 60, 6, 54));
    EXPECT_THAT(figures(2), ElementsAre(0, 0, 0, 0, 0, 7));

    station.settings.cfg_tipocomision = "SUBTOTAL";
    CalculaUtilidad(station);
    // Commission is now 10 % of the subtotal of 200, hence 60 - 20.
    EXPECT_THAT(figures(1), ElementsAre(10, -5, 90, 60, 20, 40));
}

TEST_F(ProfitRun, OnlyAnEscapeDuringTheRunStopsIt)
{
    // The first Escape comes from before the run and is discarded. The last one stops it after
    // sale 1 but before sale 3, although 3 was inserted first.
    prompter.escapes = {true, false, false, true};
    CalculaUtilidad(station);
    EXPECT_EQ(figures(1).back(), 54);
    EXPECT_EQ(figures(3).back(), 7);
}

} // namespace
} // namespace dolvex
