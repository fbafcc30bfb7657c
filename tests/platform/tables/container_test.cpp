/*
 * Tests the SQLite container that holds the tables, the transactions on it and the work areas that
 * open tables and cursors. The first tests share a fixture with two connections to one file,
 * container and otherStation, so that locks and visibility between stations can be seen. Those on
 * ContainerFile create a file and open it under other schemas, damaged, read-only, in exclusive
 * use, or after its writer was killed.
 */
#include "platform/system/files.h"
#include "platform/tables/transaction.h"
#include "platform/tables/work_areas.h"
#include "sample_container.h"

#include <csignal>

namespace dolvex {
namespace {

using Containers = SampleContainer;

TEST_F(Containers, ValuesReadBackExactlyAsWritten)
{
    // Values that a loose conversion would change: digits in text with leading zeros, a price of
    // 163.793… with no end to its decimals, and bytes with zeros inside and spaces at both ends.
    const Assignments written{{"name", "PIÑA 'x' 007"},
                              {"shelf", -99'999'999'999'999},
                              {"price", 190 / 1.16_dec},
                              {"since", QDate(2024, 2, 29)},
                              {"seen", QDateTime(QDate(2024, 2, 29), QTime(23, 5, 9))},
                              {"sold", true},
                              {"notes", "007"},
                              {"seal", QByteArray(" \0\xff \0 ", 6)}};
    container.insert("items", written);
    // A row with no values at all, to see what unset fields read as: an empty date for "since" and
    // null for "notes".
    container.insert("items", {});

    // Read by the other connection, so the values must have gone through the file.
    const Rows rows = otherStation.query("SELECT * FROM items");
    for (const auto& [field, value] : written)
        EXPECT_EQ(rows[0][field], value);
    EXPECT_EQ(rows[1]["SINCE"], QDate());
    EXPECT_TRUE(rows[1]["notes"].isNull());
}

TEST_F(Containers, SqlComparesAndSumsNumbersExactly)
{
    const Decimal third = Decimal(1) / 3;
    // The rows get the numbers 1 to 7 in this order, which the queries below rely on. As text, 9.5
    // would be the largest price.
    for (const Decimal& price : {10_dec, 0.1_dec, 9.5_dec, 0.2_dec, third, 2 * third, 0.3333333333333333_dec})
        container.insert("items", {{"price", price}});

    EXPECT_EQ(container.scalar("SELECT max(price) FROM items").decimal(), 10);
    EXPECT_EQ(container.scalar("SELECT count(*) FROM items WHERE price > 9"), 2);
    // 0.1, 0.2 and 0.3333333333333333. In binary floating point the last would equal a third and
    // the count would be 2.
    EXPECT_EQ(container.scalar("SELECT count(*) FROM items WHERE price < ?", {third}), 3);
    // 0.1 + 0.2 in binary floating point would be 0.30000000000000004.
    EXPECT_EQ(container.scalar("SELECT sum(price) FROM items WHERE price <= 0.2"), 0.3_dec);
    EXPECT_EQ(container.scalar("SELECT sum(price) = 1 FROM items WHERE recno IN (5, 6)"), 1);
    EXPECT_EQ(container.scalar("SELECT decimal_sum(price) FROM items WHERE recno IN (1, 5)").decimal(),
              10 + third);
    // A sum over no rows is null, not zero.
    EXPECT_TRUE(container.scalar("SELECT sum(price) FROM items WHERE 0").isNull());
}

TEST_F(Containers, ATransactionThatIsLeftTakesItsChangesBack)
{
    Transaction outer(container);
    container.insert("items", {{"name", "kept"}});
    {
        // Left without commit(), the inner transaction undoes its own insert and leaves the outer
        // one open with its row.
        const Transaction inner(container);
        container.insert("items", {{"name", "dropped"}});
    }
    // While one station writes, another can neither begin a transaction nor insert, but it can
    // read, and it sees the state before the transaction.
    EXPECT_FAILS(Transaction{otherStation}, ErrorNumber::ExclusiveAccessDenied);
    EXPECT_FAILS(otherStation.insert("items", {}), ErrorNumber::RecordInUse);
    EXPECT_EQ(otherStation.scalar("SELECT count(*) FROM items"), 0);

    outer.commit();
    EXPECT_EQ(otherStation.scalar("SELECT group_concat(name) FROM items"), "kept");
}

/// A grid reads again only the rows that the station itself wrote, so any write that it cannot name must make
/// it read the whole page.
TEST_F(Containers, TheRowsWrittenSinceAMarkAreNamedOrSaidToBeUnknown)
{
    const qint64 first = container.insert("items", {{"name", "a"}});
    const qint64 second = container.insert("items", {{"name", "b"}});
    RowsMark mark = container.rowsMark();
    // An empty list says that nothing changed, whereas nullopt says that it can't be told.
    EXPECT_EQ(container.changedRows("items", mark), std::vector<qint64>());

    container.execute("UPDATE items SET name = 'B' WHERE recno = ?", {second});
    const qint64 third = container.insert("items", {{"name", "c"}});
    container.execute("UPDATE items SET name = 'C' WHERE recno = ?", {third});
    // The third row was written twice but is named once, and the first isn't named because it was
    // written before the mark.
    EXPECT_EQ(container.changedRows("ITEMS", mark), std::vector<qint64>({second, third}));
    EXPECT_EQ(container.changedRows("other", mark), std::vector<qint64>());

    const std::vector<std::pair<const char*, std::function<void()>>> unknown{
        {"another station's write",
         [&] { otherStation.execute("UPDATE items SET name = 'x' WHERE recno = ?", {first}); }},
        {"a write taken back",
         [&] {
             const Transaction dropped(container);
             container.insert("items", {});
         }},
        {"more than is kept",
         [&] {
             for (int row = 0; row < 300; ++row)
                 container.insert("items", {});
         }},
    };
    for (const auto& [what, write] : unknown) {
        // Each case needs a fresh mark, or the unknown write of the case before would still count.
        mark = container.rowsMark();
        write();
        EXPECT_EQ(container.changedRows("items", mark), std::nullopt) << what;
    }

    // The sums of a sale's lines are kept only while its new line is all that was written.
    mark = container.rowsMark();
    // The answer is true only for this row and only while it is the sole write since the mark.
    const qint64 added = container.insert("items", {});
    EXPECT_TRUE(container.hasOnlyInserted("items", added, mark));
    EXPECT_FALSE(container.hasOnlyInserted("items", added + 1, mark));
    mark = container.rowsMark();
    container.execute("DELETE FROM items WHERE recno = ?", {added});
    // The number is the same, but the row that had it was deleted since the mark, so sums kept for
    // the old row would be wrong.
    EXPECT_EQ(container.insert("items", {}), added) << "SQLite gives the last number again";
    EXPECT_FALSE(container.hasOnlyInserted("items", added, mark));

    // SQLite may empty a table without going through its rows, and then nothing is named at all.
    container.execute("DELETE FROM items");
    const qint64 last = container.insert("items", {});
    container.insert("items", {});
    mark = container.rowsMark();
    container.execute("DELETE FROM items");
    const std::optional<std::vector<qint64>> emptied = container.changedRows("items", mark);
    // Both answers make the grid read what it must; an empty list would leave deleted rows on the
    // screen.
    EXPECT_TRUE(!emptied || *emptied == std::vector<qint64>({last, last + 1}));
}

TEST_F(Containers, AFullDiskIsNamedAndLosesNothingThatWasStored)
{
    container.insert("items", {{"name", "stored"}});
    // SQLite won't grow the file past eight pages, or past its present size if that is larger, so
    // the long note below can't fit.
    container.runScript("PRAGMA max_page_count = 8");
    EXPECT_FAILS(
        {
            Transaction transaction(container);
            container.execute("DELETE FROM items");
            container.insert("items", {{"notes", QString(100'000, 'x')}});
            transaction.commit();
        },
        ErrorNumber::DiskFull, path);
    // The delete had succeeded before the disk ran full, and leaving the transaction brought the
    // row back.
    EXPECT_EQ(container.scalar("SELECT group_concat(name) FROM items"), "stored");
}

TEST_F(Containers, CursorsKeepTheirTypesAndBelongToOneConnection)
{
    for (const Decimal& price : {9_dec, 10.5_dec})
        container.insert("items", {{"name", "007"}, {"price", price}});
    WorkAreas areas;
    areas.attach("sample", path, sampleSchema);

    Table& cursor =
        areas.openCursor("cDear", "SELECT name, price, 1 + 1 AS two FROM items WHERE price > ?", {9});
    // The cursor has its own copy of the rows, so emptying the table doesn't touch it.
    container.execute("DELETE FROM items");
    EXPECT_THAT(cursor.row().values, ElementsAre("007", 10.5_dec, 2));
    // "007" is three characters long, so the width comes from the field and not from the content.
    EXPECT_EQ(cursor.layout()["name"].width, 12);
    // The work areas opened their own connection to the file, and the cursor exists only there.
    EXPECT_FAILS(container.query("SELECT * FROM cDear"), ErrorNumber::InvalidStatement);

    // Opening a cursor under a used cursor name replaces it, in any case of letters, but the name
    // of a table is refused.
    EXPECT_EQ(areas.openCursor("CDEAR", "SELECT 'again' AS word").get("word"), "again");
    EXPECT_FAILS(areas.openCursor("items", "SELECT 1"), ErrorNumber::AliasInUse);
}

TEST_F(Containers, ClosedTablesKeepTheirChangesAndOpenAgainByName)
{
    WorkAreas areas;
    areas.attach("sample", path, sampleSchema);
    areas.select("ITEMS").setBuffered(true);
    // Buffered, the new row is held back until closeAll() stores it.
    areas.current().append({{"name", "pending"}});
    EXPECT_FAILS(areas.open("items", "Items"), ErrorNumber::AliasInUse);

    areas.closeAll();
    EXPECT_FAILS(areas.current(), ErrorNumber::NoTableSelected);
    // use() opens the closed table again by its name.
    EXPECT_EQ(areas.use("items").get("name"), "pending");
    EXPECT_FAILS(areas.use("nothing"), ErrorNumber::UnknownName, "nothing");
}

class ContainerFile : public testing::Test {
protected:
    // Creates the file and closes it, so that each test opens it itself. The path is ready by
    // then, as members are built before this body runs.
    ContainerFile() { Container::create(path, sampleSchema); }

    QTemporaryDir folder;
    const QString path = folder.filePath("sample.DBC");
};

TEST_F(ContainerFile, AnOlderOneIsUpgradedAndANewerOneRefused)
{
    Container(path, sampleSchema).insert("items", {{"name", "old"}});
    // The script fails after its first statement has worked. That table must be taken back, or the
    // upgrade with the newer schema would find "extra" already there.
    const Schema broken{sampleSchema.scripts + QStringList{"CREATE TABLE extra (x); nonsense"}};
    const Schema newer{sampleSchema.scripts + QStringList{"CREATE TABLE extra (x)"}};

    EXPECT_FAILS(Container(path, broken), ErrorNumber::InvalidStatement);
    EXPECT_EQ(Container(path, newer).scalar("SELECT name FROM items LEFT JOIN extra"), "old");
    // The file has now been through one script more than this schema knows.
    EXPECT_FAILS(Container(path, sampleSchema), ErrorNumber::FileTooNew, path);
}

TEST_F(ContainerFile, OneThatCannotBeUsedIsNamedAndLeftAsItIs)
{
    const QByteArray whole = readFile(path);
    EXPECT_FAILS(Container(path + "x", sampleSchema), ErrorNumber::FileMissing, path + "x");
    // An existing file must not be overwritten by creating one in its place.
    EXPECT_FAILS(Container::create(path, sampleSchema), ErrorNumber::FileAccessFailed, path);
    EXPECT_EQ(readFile(path), whole);

    // SQLite itself takes an empty file for a new database, so that case must be told apart from a
    // usable container.
    for (const QByteArray& damaged : {QByteArray(), QByteArray(5000, 'x'), whole.left(whole.size() / 2)}) {
        writeFile(path, damaged);
        EXPECT_FAILS(Container(path, sampleSchema), ErrorNumber::FileDamaged, path) << damaged.size();
        EXPECT_EQ(readFile(path), damaged);
    }

    writeFile(path, whole);
    // The temporary folder admits only its owner, so others need the right to pass through it. The
    // test runs the opening without privileges because root could write in spite of the file's
    // permissions.
    QFile::setPermissions(folder.path(),
                          QFile::permissions(folder.path()) | QFile::ExeGroup | QFile::ExeOther);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    withoutPrivileges([&] { EXPECT_FAILS(Container(path, sampleSchema), ErrorNumber::FileReadOnly, path); });
}

TEST_F(ContainerFile, ExclusiveUseKeepsOthersOut)
{
    // Must stay alive while the second one tries to open the file.
    const Container alone(path, sampleSchema, {.exclusive = true});
    EXPECT_FAILS(Container(path, sampleSchema, impatient), ErrorNumber::RecordInUse);
}

TEST_F(ContainerFile, AKilledProcessLeavesAllOfATransactionOrNone)
{
    constexpr int rows =
        500; // more than the page cache holds, so that some are in the file when the kill comes
    // Runs in the child process that EXPECT_EXIT starts, so the kill doesn't end the tests
    // themselves.
    const auto writeAndDie = [&](bool commit) {
        Container container(path, sampleSchema);
        // A cache of 100 pages against some 10 MB of notes forces SQLite to write pages out before
        // the commit.
        container.runScript("PRAGMA cache_size = 100");
        Transaction transaction(container);
        for (int row = 0; row < rows; ++row)
            container.insert("items", {{"notes", QString(20'000, 'x')}});
        if (commit)
            transaction.commit();
        // No destructor runs after this, so nothing is rolled back or tidied up in an orderly way.
        std::raise(SIGKILL);
    };

    // The uncommitted run comes first and must leave no row, or the second count would exceed 500.
    for (const bool commit : {false, true}) {
        EXPECT_EXIT(writeAndDie(commit), testing::KilledBySignal(SIGKILL), "");
        // Proves that much of the data had reached the write-ahead log; otherwise finding no rows
        // would show nothing.
        ASSERT_GT(QFileInfo(path + "-wal").size(), 1'000'000);
        Container survivor(path, sampleSchema);
        EXPECT_EQ(survivor.scalar("PRAGMA integrity_check"), "ok");
        EXPECT_EQ(survivor.scalar("SELECT count(*) FROM items"), commit ? rows : 0);
    }
}

} // namespace
} // namespace dolvex
