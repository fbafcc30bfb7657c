/*
 * Puts sales in several states into one table, adds 5000 uploaded ones, then checks
 * classification, counting, upload order and deletion against those same rows.
 */
#include "sales/sale_states.h"
#include "support/sql_effort.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

using SaleStates = StationTest;

TEST_F(SaleStates, OnlyClosedSalesArePendingAndOnlyFinishedOnesAreDeleted)
{
    Container& fendro = station.fendro();
    const std::pair<Assignments, SaleState> sales[] = {
        {{{"numcot1", 1}}, SaleState::Open},
        {{{"numcot1", 2}, {"total", 5}, {"lcerrar", true}}, SaleState::SplitAccepted},
        {{{"numcot1", 900}, {"total", 0.01_dec}, {"lcerrada", true}, {"ncot1", 812}}, SaleState::Pending},
        {{{"numcot1", 15}, {"total", 46.4_dec}, {"lcerrada", true}}, SaleState::Pending},
        {{{"numcot1", 16}, {"total", "0.00"}, {"lcerrada", true}}, SaleState::Pending},
        {{{"numcot1", 3}, {"total", 9}, {"lcerrada", true}, {"lcloud", true}}, SaleState::Uploaded},
    };
    for (const auto& [fields, state] : sales) {
        station.areas.use("cot1").append(fields);
        EXPECT_EQ(stateOf(station.areas.use("cot1").row()), state);
    }
    // LIMIT ends the recursion, giving totals 1 to 5000. These rows are closed and uploaded, so
    // the count below must stay at three.
    fendro.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 5000) "
                   "INSERT INTO cot1 (total, lcerrada, lcloud) SELECT i, 1, 1 FROM n");
    {
        // One step per row would already pass the limit of 1000, so the two queries cannot walk
        // through the uploaded sales.
        const SqlEffort effort(fendro);
        EXPECT_EQ(countPendingSales(fendro), 3);
        // Sale 16 is pending too, but its total of 0.00 keeps it out. The others come by number,
        // not in order of insertion.
        EXPECT_THAT(salesToUpload(fendro), ElementsAre(15, 900));
        EXPECT_LT(effort.steps(), 1000);
    }

    // The open sale 1 and the zero sale 16 go as well; the accepted split 2 stays.
    deleteFinishedSales(fendro);
    EXPECT_EQ(fendro.scalar("SELECT group_concat(numcot1) FROM (SELECT numcot1 FROM cot1 ORDER BY recno)"),
              "2,900,15");
}

} // namespace
} // namespace dolvex
