#include "library/costing.h"
#include "platform/tables/transaction.h"
#include "support/edition_test.h"

#include <sqlite3.h>

namespace dolvex {
namespace {

class Costing : public EditionTest {
protected:
    void add(const char* table, const Assignments& usual, const Assignments& particular)
    {
        Table& rows = areas.use(table);
        rows.append(usual);
        rows.replace(particular);
    }
    void batch(int folio, const Decimal& quantity, const Decimal& cost, const Assignments& more = {})
    {
        add("entradas",
            {{"almacen", "A"},
             {"cveprod", "P1"},
             {"folio", folio},
             {"entraron", quantity},
             {"restan", quantity},
             {"costo", cost}},
            more);
    }
    void issue(int folio, const Decimal& quantity, const Decimal& cost, const Assignments& more = {})
    {
        add("salidas",
            {{"almacen", "A"},
             {"cveprod", "P1"},
             {"folio", folio},
             {"salieron", quantity},
             {"costo", cost},
             {"numcot1", "7"}},
            more);
    }

    Values column(const QString& table, const QString& field)
    {
        Values values;
        for (const Row& row : tables().query("SELECT * FROM " + table))
            values.push_back(row[field]);
        return values;
    }
    /// The selected cursor, as "quantity x cost".
    QStringList costs()
    {
        QStringList rows;
        for (Table& cursor = areas.current(); !cursor.eof(); cursor.skip())
            rows.append(cursor.get("utilizar").text() + " x " + cursor.get("costo").text());
        areas.current().goTop();
        return rows;
    }
};

TEST_F(Costing, AnIssueTakesTheOldestBatchesOfItsWarehouseOrNothing)
{
    batch(1, 5, 12, {{"fecha", QDate(2024, 3, 1)}});
    batch(2, 4, 10.5_dec, {{"fecha", QDate(2024, 1, 1)}});
    batch(3, 3, 10.5_dec, {{"fecha", QDate(2024, 2, 1)}, {"cveprod", " P1"}});
    batch(4, 9, 1, {{"cveprod", "P10"}});
    batch(5, 9, 1, {{"almacen", "AB"}});
    IniCostoPEPS(areas);

    EXPECT_TRUE(SumaPEPS(areas, "A", "P1", 12));
    EXPECT_FALSE(SumaPEPS(areas, "A", "P1", 13));
    EXPECT_EQ(CostoPEPS(areas, "A", "P1", 13), 0);
    EXPECT_EQ(CostoPEPS(areas, " A ", "P1", 4), 4);
    EXPECT_THAT(column("entradas", "restan"), ElementsAre(5, 0, 3, 9, 9));
    EXPECT_EQ(CostoPEPS(areas, "A", "P1", 3.5_dec), 3.5_dec);
    EXPECT_THAT(column("entradas", "utiliza"), ElementsAre(0.5_dec, 4, 3, 0, 0));
    EXPECT_THAT(costs(), ElementsAre("7 x 10.5", "0.5 x 12"));

    areas.close("entradas");
    EXPECT_EQ(CostoPEPS(areas, "A", "P1", 1), 0);
}

TEST_F(Costing, ASaleReturnIsMarkedOnTheSalesOwnIssuesAsTheyWereRecorded)
{
    issue(9, 5, 1, {{"tipodev", "P"}});
    issue(8, 3, 20, {{"devueltos", 1}});
    issue(7, 4, 9);
    issue(6, 4, 1, {{"numcot1", "70"}});
    IniCostoDVPEPS(areas);

    EXPECT_EQ(DVCostoPEPS(areas, prompter, "P1", "7", 7, "D1"), 0);
    EXPECT_EQ(DVCostoPEPS(areas, prompter, "P1", "7", 3, "D2"), 3);
    EXPECT_THAT(column("salidas", "devueltos"), ElementsAre(0, 3, 1, 0));
    EXPECT_THAT(column("salidas", "numdev"), ElementsAre("", "D2", "D2", ""));
    EXPECT_THAT(costs(), ElementsAre("1 x 9", "2 x 20"));
    EXPECT_THAT(prompter.notices, ElementsAre("Actualizando registro de salidas...", ""));
}

TEST_F(Costing, APurchaseReturnTakesOneBatchOfItsOwnFirstAndThenGoesByFolio)
{
    batch(4, 2, 10, {{"compra", "C2"}});
    batch(3, 2, 10, {{"compra", "C2"}});
    batch(1, 5, 10, {{"compra", "C1"}});
    batch(2, 5, 11, {{"compra", "C2"}});

    EXPECT_FALSE(SumaCPEPS(areas, "A", "P1", 0, 12));
    EXPECT_TRUE(SumaCPEPS(areas, "A", "P1", 9, 10));
    EXPECT_EQ(DCCostoPEPS(areas, "A", "P1", 10, "C2", 10), 0);
    EXPECT_EQ(DCCostoPEPS(areas, "A", "P1", 3, "C2", 10), 3);
    EXPECT_THAT(column("entradas", "restan"), ElementsAre(2, 0, 4, 5));
}

TEST_F(Costing, ATransferReturnAnswersWhatTheReceivingWarehouseStillHad)
{
    issue(2, 4, 8, {{"servicio", "S"}});
    issue(1, 4, 9, {{"servicio", "S"}});
    issue(0, 4, 1, {{"servicio", "S"}, {"almacen", "B"}});
    batch(1, 3, 8, {{"servicio", "S"}, {"almacen", "B"}});
    batch(2, 3, 8, {{"almacen", "B"}});

    EXPECT_EQ(DTCostoPEPS(areas, prompter, "P1", "S", 5, "T1", "B", "A"), 3);
    EXPECT_THAT(column("salidas", "devueltos"), ElementsAre(1, 4, 0));
    EXPECT_THAT(column("entradas", "restan"), ElementsAre(0, 3));
    EXPECT_THAT(costs(), ElementsAre("1 x 8", "4 x 9"));

    EXPECT_EQ(DTCostoPEPS(areas, prompter, "P1", "S", 4, "T2", "B", "A"), 0);
    EXPECT_THAT(costs(), IsEmpty());
}

TEST_F(Costing, ABatchThatAnotherStationChangesMeanwhileIsAConflictAndNothingMoves)
{
    issue(1, 4, 8, {{"servicio", "S"}});
    batch(1, 2, 8, {{"servicio", "S"}});
    batch(2, 2, 8, {{"servicio", "S"}});

    // The other station commits when this one, having read, waits for the lock.
    Container otherStation(tables().path(), editionSchema());
    Transaction other(otherStation);
    otherStation.execute("UPDATE entradas SET restan = 1, utiliza = 1 WHERE folio = 2");
    const auto commitOther = [](void* transaction, int) {
        static_cast<Transaction*>(transaction)->commit();
        return 1;
    };
    sqlite3_busy_handler(tables().handle(), commitOther, &other);

    EXPECT_FAILS(DTCostoPEPS(areas, prompter, "P1", "S", 4, "T1", "A", "A"), ErrorNumber::UpdateConflict);
    EXPECT_THAT(column("entradas", "restan"), ElementsAre(2, 1));
    EXPECT_THAT(column("salidas", "devueltos"), ElementsAre(0));
    EXPECT_THAT(costs(), IsEmpty());
}

TEST_F(Costing, NoUnitAndNoCentAppearsOrVanishesOverALongRun)
{
    Random random(7);
    const auto draw = [&](int limit) { return static_cast<int>(random.below(limit)) + 1; };
    Decimal units; // bought, and not sent back to the supplier
    Decimal worth;
    int folio = 0;
    const auto forEachCost = [&](const std::function<void(const Decimal&, const Decimal&)>& use) {
        for (Table& cursor = areas.current(); !cursor.eof(); cursor.skip())
            use(cursor.get("utilizar").decimal(), cursor.get("costo").decimal());
    };

    areas.use("entradas");
    Transaction unsynced(tables());
    for (int step = 0; step < 400; ++step) {
        const Decimal quantity = Decimal(draw(20)) / 2;
        const Decimal cost = Decimal(draw(3)) + 0.37_dec;
        const QString sale = QString::number(draw(3));
        Decimal bought;
        switch (draw(4)) {
        case 1:
            batch(++folio, quantity, cost, {{"compra", sale}});
            bought = quantity;
            break;
        case 2:
            IniCostoPEPS(areas);
            CostoPEPS(areas, "A", "P1", quantity);
            forEachCost([&](const Decimal& taken, const Decimal& at) {
                issue(0, taken, at, {{"numcot1", sale}});
            });
            break;
        case 3:
            IniCostoDVPEPS(areas);
            DVCostoPEPS(areas, prompter, "P1", sale, quantity, "D");
            forEachCost([&](const Decimal& returned, const Decimal& at) { batch(++folio, returned, at); });
            break;
        default:
            bought = -DCCostoPEPS(areas, "A", "P1", quantity, sale, cost);
        }
        units += bought;
        worth += bought * cost;
    }

    const auto account = [&](const Decimal& held, const Row& row) {
        EXPECT_GE(held, 0);
        units -= held;
        worth -= held * row["costo"].decimal();
    };
    for (const Row& row : tables().query("SELECT * FROM entradas")) {
        EXPECT_EQ(row["restan"].decimal() + row["utiliza"].decimal(), row["entraron"].decimal());
        account(row["restan"].decimal(), row);
    }
    for (const Row& row : tables().query("SELECT * FROM salidas"))
        account(row["salieron"].decimal() - row["devueltos"].decimal(), row);
    EXPECT_EQ(std::pair(units, worth), std::pair(Decimal(), Decimal()));
    EXPECT_GT(tables().scalar("SELECT count(*) FROM salidas WHERE numdev = 'D'").integer(), 50);
}

} // namespace
} // namespace dolvex
