/*
 * Checks Table on a real container: moving by order and filter, seeking, buffered edits, conflicts
 * between two stations and broken rules. The fixture stores four rows through container and stands
 * on the first with buffering on, so an edit stays in items until commit() or a move stores it.
 * Reading through stored(), which asks the other station, tells what has reached the file from
 * what is still buffered.
 */
#include "platform/tables/table.h"
#include "platform/tables/transaction.h"
#include "sample_container.h"
#include "support/sql_effort.h"

namespace dolvex {
namespace {

class Tables : public SampleContainer {
protected:
    Tables()
    {
        // The rows get recno 1 to 4 in this order; the tests below name them by these numbers.
        container.execute(
            "INSERT INTO items (name, shelf) VALUES ('PERA', 2), ('AJO', 1), ('PIÑA', 2), ('PAN', 1)");
        items.setBuffered(true);
        items.goTop();
    }

    QString name() { return items.get("name").text(); }
    Value stored(const QString& field, int recno)
    {
        return otherStation.scalar("SELECT " + field + " FROM items WHERE recno = ?", {recno});
    }
    QStringList walk(int step)
    {
        QStringList names;
        // The sign of step chooses the end to start from. A step of 2 takes every second row, and
        // the walk leaves the table at eof or bof.
        for (step > 0 ? items.goTop() : items.goBottom(); !items.eof() && !items.bof(); items.skip(step))
            names.append(name());
        return names;
    }

    Table items{container, "items"};
};

TEST_F(Tables, KnowTheirFieldsAndTags)
{
    const Field& field = items.layout()["NAME"];
    EXPECT_EQ(std::tie(field.type, field.width, field.caption, field.comment),
              std::tuple(FieldType::Character, 12, "Nombre", "Como aparece en el ticket"));
    EXPECT_EQ(items.layout()["price"].decimals, 2);
    EXPECT_EQ(items.layout()["price"].caption, "");
    EXPECT_FAILS(items.get("recno"), ErrorNumber::UnknownName);
    EXPECT_FAILS(items.setOrder("by"), ErrorNumber::UnknownName, "by");
}

TEST_F(Tables, AreWalkedInTheirOrderUnderTheirFilter)
{
    EXPECT_THAT(walk(1), ElementsAre("PERA", "AJO", "PIÑA", "PAN"));
    items.setOrder("BY_SHELF");
    // Rows with equal keys follow by recno: shelf 1 has AJO (2) and PAN (4), shelf 2 has PERA (1)
    // and PIÑA (3).
    EXPECT_THAT(walk(1), ElementsAre("AJO", "PAN", "PERA", "PIÑA"));
    EXPECT_THAT(walk(2), ElementsAre("AJO", "PERA"));
    items.setFilter({"name = ? OR shelf = ?", {"PAN", 2}});
    EXPECT_THAT(walk(-1), ElementsAre("PIÑA", "PERA", "PAN"));
    // The walk ended at bof, yet the first row is still current. At the other end there is no row:
    // fields are blank and recno is one past the last, 5 here.
    EXPECT_EQ(name(), "PAN");

    items.goEnd();
    EXPECT_EQ(std::tuple(name(), items.recno()), std::tuple("", 5));
    EXPECT_FAILS(items.set("name", "x"), ErrorNumber::EndOfFile);
    items.skip(-1);
    EXPECT_EQ(name(), "PIÑA");
    EXPECT_FAILS(items.go(9), ErrorNumber::RecordOutOfRange);

    items.setFilter({"0"});
    items.goTop();
    EXPECT_TRUE(items.eof() && items.bof());
}

TEST_F(Tables, Seek)
{
    // In name order the rows are AJO, PAN, PERA, PIÑA. A missed Exact or Beginning leaves no
    // current row. Near stops at the first key not below the one sought and returns true if that
    // key begins with it, so B gives false but lands on PAN, while Z has nothing after it.
    const std::tuple<const char*, Seek, bool, const char*> cases[] = {
        {"PERA", Seek::Exact, true, "PERA"}, {"PE", Seek::Exact, false, ""},
        {"pera", Seek::Exact, false, ""},    {"P", Seek::Beginning, true, "PAN"},
        {"B", Seek::Beginning, false, ""},   {"PI", Seek::Near, true, "PIÑA"},
        {"B", Seek::Near, false, "PAN"},     {"Z", Seek::Near, false, ""},
    };
    items.setOrder("by_name");
    for (const auto& [key, mode, found, current] : cases) {
        EXPECT_EQ(items.seek(key, mode), found) << key;
        EXPECT_EQ(name(), current) << key;
    }
}

TEST_F(Tables, MoveWithoutWalkingEqualKeys)
{
    // Recnos 5 to 50004 all share shelf 7, so the key alone cannot tell where row 25000 stands.
    // Counting through its equals to find its neighbours would far exceed the 2000 steps allowed
    // below.
    container.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 50000) "
                      "INSERT INTO items (shelf) SELECT 7 FROM n");
    items.setOrder("by_shelf");

    const SqlEffort effort(container);
    items.go(25'000);
    items.skip(2);
    items.skip(-1);
    EXPECT_EQ(items.recno(), 25'001);
    EXPECT_TRUE(items.seek(7));
    items.goBottom();
    items.skip();
    EXPECT_LT(effort.steps(), 2000);
}

TEST_F(Tables, TheBufferHoldsChangesUntilTheRowIsLeft)
{
    items.set("shelf", 9);
    // The first digit is the row's own, which remove() turns to 2; the others are the fields in
    // schema order without recno. 1 is unchanged and 2 changed; in an appended row 3 is untouched
    // and 4 set.
    EXPECT_EQ(items.fieldStates(), "112111111");
    EXPECT_EQ(items.storedValue("shelf"), 2);
    EXPECT_EQ(stored("shelf", 1), 2);
    items.revert();
    EXPECT_EQ(items.get("shelf"), 2);

    items.set("shelf", 8);
    // Appending leaves row 1, which stores its buffered shelf 8 first.
    items.append();
    EXPECT_EQ(stored("shelf", 1), 8);
    EXPECT_EQ(items.fieldStates(), "333333333");
    EXPECT_EQ(items.get("shelf"), 1);
    items.set("name", "KIWI  ");
    EXPECT_EQ(items.fieldStates(), "343333333");

    // An appended row gets its final number when it is stored. FIRST takes 5, so KIWI becomes 6,
    // and go() to its own recno stores it and stays on it.
    otherStation.insert("items", {{"name", "FIRST"}});
    items.go(items.recno());
    EXPECT_EQ(std::tuple(name(), items.recno()), std::tuple("KIWI", 6));

    items.append({{"name", "LOST"}});
    items.revert();
    EXPECT_TRUE(items.eof());
    EXPECT_EQ(container.scalar("SELECT count(*) FROM items"), 6);
}

TEST_F(Tables, ARemovedRowKeepsItsPlace)
{
    items.setOrder("by_name");
    items.seek("PAN");
    items.remove();
    EXPECT_EQ(items.fieldStates(), "211111111");
    // The removed row's key still marks the position, so the next row by name after PAN is PERA.
    items.skip();
    EXPECT_EQ(name(), "PERA");
    EXPECT_THAT(walk(1), ElementsAre("AJO", "PERA", "PIÑA"));
}

TEST_F(Tables, OnlyAChangeOfTheSameFieldIsAConflict)
{
    items.set("name", "MINE");
    // The stations changed different fields, so the commit succeeds and also brings in the other
    // station's shelf.
    otherStation.execute("UPDATE items SET shelf = 5 WHERE recno = 1");
    items.commit();
    EXPECT_EQ(items.get("shelf"), 5);

    items.set("shelf", 6);
    otherStation.execute("UPDATE items SET shelf = 7, name = 'THEIRS' WHERE recno = 1");
    // A move that cannot store its row does not happen: row 1 stays current with 6 buffered while
    // the file holds 7.
    EXPECT_FAILS(items.skip(), ErrorNumber::UpdateConflict);
    EXPECT_EQ(std::tuple(items.recno(), items.get("shelf"), stored("shelf", 1)), std::tuple(1, 6, 7));
    // Overwriting writes the changed field alone; otherwise the other station's THEIRS would be
    // lost.
    items.commit(OnConflict::Overwrite);
    EXPECT_EQ(std::tuple(stored("name", 1), stored("shelf", 1)), std::tuple("THEIRS", 6));

    items.set("shelf", 8);
    otherStation.execute("DELETE FROM items WHERE recno = 1");
    EXPECT_FAILS(items.commit(), ErrorNumber::UpdateConflict);
    // Overwriting a deleted row stores it again under its old recno, with its unchanged fields
    // too.
    items.commit(OnConflict::Overwrite);
    EXPECT_EQ(std::tuple(stored("name", 1), stored("shelf", 1)), std::tuple("THEIRS", 8));
}

TEST_F(Tables, BrokenRulesHaveTheirNumbersAndKeepTheBuffer)
{
    items.set("price", -1);
    EXPECT_FAILS(items.commit(), ErrorNumber::FieldRuleFailed, "El precio no puede ser negativo.");
    // Shelf 100 breaks the row's CHECK unless sold is set, so setting sold below repairs the same
    // buffer without entering price and shelf again.
    items.replace({{"price", 1}, {"shelf", 100}});
    EXPECT_FAILS(items.commit(), ErrorNumber::RowRuleFailed);
    items.set("sold", true);
    {
        // An open transaction on the other station blocks the write. The buffer survives, and the
        // same commit succeeds once the block ends.
        const Transaction busy(otherStation);
        EXPECT_FAILS(items.commit(), ErrorNumber::RecordInUse);
    }
    items.commit();
    EXPECT_EQ(stored("price", 1), 1);

    items.remove();
    EXPECT_FAILS(items.commit(), ErrorNumber::TriggerFailed, "Ya se vendió.");
}

TEST_F(Tables, WithoutABufferEveryChangeIsStoredOrNone)
{
    items.setBuffered(false);
    // The table last read shelf 2, so setting 2 looks like no change; it must be written all the
    // same, over the 5.
    otherStation.execute("UPDATE items SET shelf = 5 WHERE recno = 1");
    items.set("shelf", 2);
    EXPECT_EQ(stored("shelf", 1), 2);
    EXPECT_FAILS(items.set("price", -1), ErrorNumber::FieldRuleFailed);
    EXPECT_EQ(items.get("price"), 0);
}

TEST_F(Tables, TheCurrentRowFollowsTheStationsOwnSql)
{
    items.set("name", "MINE");
    {
        // This transaction is never committed, so the end of the block undoes the price. The
        // current row follows both changes, while the buffered name outlives them.
        const Transaction abandoned(container);
        container.execute("UPDATE items SET price = 3");
        EXPECT_EQ(items.get("price"), 3);
    }
    EXPECT_EQ(items.get("price"), 0);
    EXPECT_EQ(name(), "MINE");
}

} // namespace
} // namespace dolvex
