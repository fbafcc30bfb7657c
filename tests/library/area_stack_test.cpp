#include "library/record_lock.h"
#include "station/schemas.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

using WorkAreaStack = StationTest;

TEST_F(WorkAreaStack, ALookUpLeavesTableOrderAndRecordAsTheyWere)
{
    Table& sales = station.areas.select("cot1");
    for (const int number : {30, 10, 20})
        sales.append({{"numcot1", number}});
    sales.setOrder("numcot1");
    sales.seek(10);

    const auto wander = [&] {
        sales.setOrder("COTSERV3");
        sales.goBottom();
        station.stack.preservingArea([&] { station.areas.select("clientes"); });
        EXPECT_EQ(station.stack.nstkele(), 4);
        station.areas.select("productos").go(1);
    };
    EXPECT_FAILS(station.stack.preservingArea(wander), ErrorNumber::RecordOutOfRange);
    EXPECT_EQ(station.areas.selected(), &sales);
    EXPECT_EQ(std::tuple(sales.order(), sales.recno(), station.stack.nstkele()), std::tuple("numcot1", 2, 1));

    sales.goEnd();
    station.stack.preservingArea([&] { sales.goTop(); });
    EXPECT_EQ(sales.get("numcot1"), 10) << "the end of a table is not restored";
}

TEST_F(WorkAreaStack, EveryPushBeyondItsCapacityIsReportedAndKept)
{
    for (int value = 1; value <= 401; ++value) {
        if (value >= 400)
            prompter.expect("La pila esta saturada.");
        station.stack.PushStack(value);
    }
    EXPECT_EQ(station.stack.PopStack(), 401);
    station.stack.InicStack();
    EXPECT_EQ(station.stack.PopStack(), false);
}

using RecordLock = StationTest;

TEST_F(RecordLock, WaitsTwentySecondsAtLeastBeforeEachQuestion)
{
    const Table& sales = station.areas.use("cot1");
    Container otherStation(station.fendro().path(), fendroSchema(), impatient);
    {
        const Transaction busy(otherStation);
        const QDateTime start = clock.moment;
        clock.secondsPerReading = 5;
        prompter.expect("El registro esta ocupado por otro usuario.", Answer::Yes);
        prompter.expect("¿Desea intentarlo otra vez?", Answer::No);
        EXPECT_FALSE(BloqueaRegistro(sales, prompter, clock, 5));
        EXPECT_GE(start.secsTo(clock.moment), 40);
    }
    const auto lock = BloqueaRegistro(sales, prompter, clock);
    EXPECT_FAILS(otherStation.insert("cot1", {}), ErrorNumber::RecordInUse);
}

} // namespace
} // namespace dolvex
