/*
 * Uploads closed sales from a station's local container to the CRM's database and checks both ends
 * after good runs, refused rows, lost replies and silent servers. A test queues sales with
 * addPendingSale, runs one of the upload entry points, then reads the remote tables through crm
 * and the local ones through fendro. The two helpers of the fixture divide the proof:
 * expectWholeSales looks at the CRM alone, expectUploaded compares the ids that came back with the
 * local rows. Answers for the dialogs have to be queued in prompter before the call that asks, and
 * faults set on link before the run they are to hit.
 */
#include "support/sample_sales.h"
#include "sync/sync_test.h"

#include <QElapsedTimer>

namespace dolvex {
namespace {

// Turns a row into its texts in SELECT order, so one ElementsAre can compare columns of different
// types.
QStringList textsOf(const Row& row)
{
    QStringList texts;
    for (const Value& value : row.values)
        texts.append(value.text());
    return texts;
}

class Upload : public SyncTest {
protected:
    /// The CRM has that many sales of two lines and two payments, each whole and once, and nothing else.
    void expectWholeSales(int count)
    {
        // Distinct numbers and plain headers are counted apart. A sale sent twice gives 1 here but
        // 2 in the next count, and a header without learth = '1' is missing here but counted
        // there.
        EXPECT_EQ(remoteValue("SELECT count(DISTINCT idtmp) FROM cot1 WHERE learth = '1'"), count);
        EXPECT_EQ(remoteValue("SELECT count(*) FROM cot1"), count);
        // The second member is the number of rows that one sale owns in that table.
        for (const auto& [table, each] : {std::pair{"cot_a", 1}, {"datcot1", 2}, {"cxc", 2}}) {
            // The total catches rows that no header owns, which the count per header below cannot
            // see.
            EXPECT_EQ(remoteValue(QString("SELECT count(*) FROM %1").arg(table)), count * each) << table;
            // Counts the headers that own exactly the right number of rows. Two sales with three
            // lines and one line still total four, but neither header would match here.
            EXPECT_EQ(
                remoteValue(QString("SELECT count(*) FROM cot1 c WHERE %2 = (SELECT count(*) FROM %1 WHERE "
                                    "ncot1 = c.ncot1)")
                                .arg(table)
                                .arg(each)),
                count)
                << table;
        }
        // A line whose codigo differs from its header's idtmp hangs on the wrong sale, even where
        // the counts agree. This needs sales whose codigo the test has not overwritten.
        EXPECT_EQ(remoteValue("SELECT count(*) FROM datcot1 JOIN cot1 USING (ncot1) WHERE codigo <> idtmp"),
                  0);
    }

    void expectUploaded(qint64 numcot1)
    {
        // The CRM may hold an older header under the same idtmp, as in the test with sales 15 and
        // 900. The highest ncot1 is then the one just uploaded.
        const Value id = remoteValue(QString("SELECT max(ncot1) FROM cot1 WHERE idtmp = %1").arg(numcot1));
        EXPECT_EQ(fendro.scalar("SELECT lcloud FROM cot1 WHERE numcot1 = ?", {numcot1}), true);
        for (const QString table : {"cot1", "datcot1", "cxc"}) {
            // The comparison yields 1 or 0 per row, so the minimum drops to 0 as soon as one row
            // of the sale carries another id.
            EXPECT_EQ(
                fendro.scalar("SELECT min(ncot1 = ?) FROM " + table + " WHERE numcot1 = ?", {id, numcot1}), 1)
                << qPrintable(table);
        }
    }

    Container& fendro = station.fendro();
};

TEST_F(Upload, ASaleArrivesInTheFormsThatTheCrmExpects)
{
    // The number has fourteen digits, too many for 32 bits. The client is expected as 3, from "
    // C-003", so the 77 in ncliente must not be what arrives; the quotes in the notes must be gone
    // as well.
    addPendingSale(
        fendro, 99'999'999'999'999, 1,
        {{"numclien", " C-003"}, {"ncliente", 77}, {"lscredito", true}, {"notas", "'Hoy' \"sí\"; --"}});
    // The local amounts include 16 percent tax and the CRM's do not: 116 arrives as 100, 11.6 as
    // 10, 23.2 as 20, and 243.6 less the tax of 33.6 as 210. The cost is rounded to four decimals,
    // 0.33335 to 0.3334, and codigo keeps its apostrophe while descprod loses its double quotes.
    fendro.execute("UPDATE datcot1 SET precpublico = 116, porcdesc = 5, porccargo = 10, descto = '11.6', "
                   "cargo = '23.2', totalprod = '243.6', ivaprod = '33.6', codigo = 'O''K', series = 'S1', "
                   "descprod = 'Mole \"Doña\"', costo = '0.33335'");
    const QString line =
        "SELECT precpublico, descto, totalprod, ivaprod, cargo, porccargo, porcdesc, costo, codigo, "
        "numserie, descprod FROM datcot1 ORDER BY id DESC";

    partsyncro(station);
    EXPECT_THAT(
        textsOf(crm.run("SELECT idtmp, ncliente, nagente, fcot1, hcotiza, total, saldo, notas, learth, caja "
                        "FROM cot1 JOIN cot_a USING (ncot1)")
                    .at(0)),
        ElementsAre("99999999999999", "3", "3", "2024.03.15", "10:30:00", "46.4", "46.4", "Hoy sí; --", "1",
                    station.settings.cfg_serie));
    EXPECT_THAT(textsOf(crm.run(line).at(0)),
                ElementsAre("100", "10", "210", "33.6", "20", "10", "5", "0.3334", "O'K", "S1", "Mole Doña"));
    // Row 1 is the second payment. Its lliquida is 0 because the sale is on credit; the run
    // without credit below expects 1.
    EXPECT_THAT(
        textsOf(crm.run("SELECT ndoc, fvence, importe, lliquida, nsuc, nrh, doc, formapago FROM cxc").at(1)),
        ElementsAre("2", "2024.03.15", "36.4", "0", "1", "3", "1", "2"));
    EXPECT_EQ(remoteValue("SELECT lafecta_inv FROM empresas"), "1");

    // Removing the remote header and clearing lcloud makes the same sale pending again, so it can
    // be sent a second time under other settings. The query in line sorts by id downwards and thus
    // reads the newest row.
    crm.run("DELETE FROM cot1");
    fendro.execute("UPDATE cot1 SET lcloud = 0, lscredito = 0");
    station.settings.cfg_cargo = true;
    partsyncro(station);
    // With cfg_cargo the surcharge of 10 percent moves into the price: 100 becomes 110, the
    // discount of 5 percent is 5.5, and the tax is 16 percent of 209, which is 33.44. Both
    // surcharge columns arrive as 0.
    EXPECT_THAT(textsOf(crm.run(line).at(0)).first(7),
                ElementsAre("110", "5.5", "209", "33.44", "0", "0", "5"));
    EXPECT_EQ(remoteValue("SELECT saldo FROM cot1"), 0);
    EXPECT_EQ(remoteValue("SELECT lliquida FROM cxc ORDER BY id DESC"), "1");
}

/// A road of the upload, and whether the CRM numbers its sales by a trigger from a counter table, where
/// LAST_INSERT_ID() says nothing of the header just inserted.
using RoadAndNumbering = std::tuple<const char*, bool>;

// Breaks the upload at one statement after another, for a given road and way of numbering. The CRM
// is rebuilt in SetUp, before the first sale is added.
class BrokenUpload : public Upload, public testing::WithParamInterface<RoadAndNumbering> {
protected:
    void SetUp() override
    {
        if (!std::get<1>(GetParam()))
            return;
        crm.run("CREATE TABLE folios (ultimo INT NOT NULL)");
        crm.run("INSERT INTO folios VALUES (5000)");
        // MODIFY restates the whole column, so an AUTO_INCREMENT that is not repeated is dropped
        // and the trigger alone supplies the number.
        crm.run("ALTER TABLE cot1 MODIFY ncot1 INT NOT NULL");
        // The counter is raised before it is read, so the first header gets 5001.
        crm.run("CREATE TRIGGER numera_cot1 BEFORE INSERT ON cot1 FOR EACH ROW BEGIN "
                "UPDATE folios SET ultimo = ultimo + 1; SET NEW.ncot1 = (SELECT ultimo FROM folios); END");
    }

    const QString road = std::get<0>(GetParam());
};

// Gives the road alone as the test's name. The numbering is not part of it, so names would clash
// if both numberings shared one instantiation.
std::string roadName(const testing::TestParamInfo<RoadAndNumbering>& info)
{
    return std::get<0>(info.param);
}

TEST_P(BrokenUpload, LeavesOneWholeCopyAfterTheNextRun)
{
    // Counts the rounds of preparation. Since each adds one sale, it is both the number of the
    // newest sale and the total that the CRM must reach.
    int sales = 0;
    breakEveryStatement(
        road,
        [&] {
            addPendingSale(fendro, ++sales, 2, {{"numclien", "C-002"}});
            // Whatever the round before left in these two tables is reset, so the statements of
            // every round start from the same state.
            crm.run("DELETE FROM qqccd");
            crm.run("UPDATE empresas SET lafecta_inv = '0'");
        },
        [&] {
            // After the break an unmarked sale may be in any state, but a marked one has to be
            // whole already: a later run would take it for done and not complete it.
            if (fendro.scalar("SELECT lcloud FROM cot1 WHERE numcot1 = ?", {sales}).logical())
                expectWholeSales(sales);
            runJob(installation, road);
            expectWholeSales(sales);
            expectUploaded(sales);
        });
}

// Two instantiations with their own prefixes keep the test names unique, because roadName leaves
// the numbering out.
INSTANTIATE_TEST_SUITE_P(OnEachRoad, BrokenUpload,
                         testing::Combine(testing::Values("close", "timer", "menu"), testing::Values(false)),
                         roadName);
INSTANTIATE_TEST_SUITE_P(ByTrigger, BrokenUpload,
                         testing::Combine(testing::Values("close", "timer", "menu"), testing::Values(true)),
                         roadName);

TEST_F(Upload, ARecoveryThatBreaksOffIsRecoveredFromInItsTurn)
{
    int sales = 0;
    breakEveryStatement(
        "timer",
        [&] {
            // The preparation itself ends in a broken run, so the run that breakEveryStatement
            // then disturbs is already a recovery.
            addPendingSale(fendro, ++sales);
            crm.run("UPDATE empresas SET lafecta_inv = '1'");
            // The position counts statements from this call on. A statement added to the job ahead
            // of the payments would move the fault to another one.
            link.failStatement(7, crm::Fault::ReplyLost); // the first payment
            runJob(installation, "timer");
        },
        [&] {
            // This run is undisturbed and has to clean up after two broken ones.
            runJob(installation, "timer");
            expectWholeSales(sales);
        });
}

TEST_F(Upload, AnotherSaleUnderTheSameNumberIsNeverTouched)
{
    for (const int number : {15, 900}) {
        // The foreign header shares idtmp and nrh with the local sale and differs in its time. It
        // sets no learth, by which the last checks tell it from uploaded ones.
        crm.run("INSERT INTO cot1 (idtmp, nrh, fcot1, hcotiza) VALUES (?, 3, '2024-03-15', '09:00:00')",
                {number});
        crm.run("INSERT INTO datcot1 (ncot1) VALUES (LAST_INSERT_ID())");
        addPendingSale(fendro, number);
    }

    // Asks for sale 900, yet 15 is expected to go up as well.
    SubeOperacionDeVenta(station, 900);
    // The sale was added second as 900 and has to be found by recno, since the upload gave it
    // another number. Sale 15 keeps its own.
    const qint64 drawn = fendro.scalar("SELECT numcot1 FROM cot1 WHERE recno = 2").integer();
    EXPECT_NE(drawn, 900);
    expectUploaded(drawn);
    expectUploaded(15);
    // The payments in frm_pgo2 must follow the sale to its new number.
    EXPECT_EQ(fendro.scalar("SELECT count(*) FROM frm_pgo2 WHERE numcot1 = ?", {drawn}), 2);
    // Two foreign headers with one line each make 2; more or fewer would mean that the upload had
    // touched them.
    EXPECT_EQ(remoteValue("SELECT count(*) FROM datcot1 JOIN cot1 USING (ncot1) WHERE learth = '0'"), 2);
    EXPECT_EQ(remoteValue("SELECT count(*) FROM cot1"), 4);
}

TEST_F(Upload, ASaleThatIsRefusedDoesNotHoldBackTheOthersAndTheMenuNamesIt)
{
    // The CRM's columns hold twelve whole digits, and a price may have thirty.
    const Decimal huge = Decimal::parse(QString(30, '9')).value();
    // The good sales 15 and 16 stand between bad ones, so both arrive only if the run goes on
    // after a refusal.
    for (const int number : {900, 15, 4000, 16, 901})
        addPendingSale(fendro, number);
    // An open sale is not pending, which is why 3 are expected below and not 4.
    addPendingSale(fendro, 7, 2, {{"lcerrada", false}});
    // Here the header is accepted and a line is refused, so the header must not stay behind in the
    // CRM. Sale 4000 below fails at the header itself.
    fendro.execute("UPDATE datcot1 SET lote = ? WHERE numcot1 IN (900, 901) AND claveprod = 1",
                   {QString(300, 'x')});
    fendro.execute("UPDATE cot1 SET subtotal = ?, total = ? WHERE numcot1 = 4000", {huge, huge});
    const auto upload = [this](const QStringList& told) {
        prompter.expect("Sincronización de la Información", Answer::Yes);
        prompter.expect("Sincronización de la Información", Answer::Yes);
        for (const QString& message : told)
            prompter.expect(message);
        SubeOperacionesVentas(station);
    };

    partsyncro(station);
    expectWholeSales(2);
    EXPECT_EQ(remoteValue("SELECT group_concat(idtmp ORDER BY ncot1) FROM cot1"), "15,16");
    EXPECT_EQ(station.run.nPendientes, 3);

    addPendingSale(fendro, 17);
    // Refusals with the same table and reason share one line with their numbers joined; another
    // reason gets a line of its own.
    const QString refused = "El CRM rechazó estas Operaciones de Ventas, que siguen pendientes:\r"
                            "Ventas 900, 901 (tabla datcot1): Data too long for column 'lote' at row 1\r"
                            "Venta 4000 (tabla cot1): Out of range value for column 'subtotal' at row 1";
    upload({"Operaciones de Ventas Actualizadas:1", refused});
    EXPECT_EQ(prompter.messages.back().text, refused);
    EXPECT_EQ(prompter.messages.back().caption, "Actualizacion de Información");
    expectWholeSales(3);
    EXPECT_EQ(station.run.nPendientes, 3);

    // A refusal whose answer the link loses is not told: the station cannot know what happened.
    fendro.execute("UPDATE cot1 SET lcerrada = 0 WHERE numcot1 <> 900");
    crm.run("DELETE FROM qqccd");
    const qsizetype before = link.statements().size();
    link.failStatement(7, crm::Fault::ReplyLost);
    upload({"Operaciones de Ventas Actualizadas:0"});
    // Has to stop the test, because the next line indexes the list at that position.
    ASSERT_GE(link.statements().size(), before + 7);
    // Index before + 6 is the seventh statement. This proves that the lost reply was that of the
    // refused line and not of some other statement.
    EXPECT_THAT(link.statements()[before + 6].toStdString(), testing::StartsWith("insert into datcot1"));
}

TEST_F(Upload, EightStationsAtOnceLoseAndDoubleNothing)
{
    // The last two share their containers with the first two.
    constexpr int salesEach = 40;
    const std::array<QTemporaryDir, 6> homes;
    // Runs on across the folders, so no two stations hold a sale of the same number.
    qint64 number = 0;
    for (const QTemporaryDir& folder : homes) {
        // The station is destroyed at the end of each turn, before the processes below open the
        // same folder.
        Station other(crm::installPointOfSale(crm, folder.path()), prompter, clock);
        for (int sale = 0; sale < salesEach; ++sale)
            addPendingSale(other.fendro(), ++number);
    }

    std::array<QProcess, 8> stations;
    for (size_t index = 0; index < stations.size(); ++index)
        stations[index].start(STATION_PROCESS, {homes[index % homes.size()].path(), "timer"});
    for (QProcess& process : stations)
        ASSERT_TRUE(process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit);
    // Six folders of 40 sales make 240, although eight processes ran.
    expectWholeSales(salesEach * static_cast<int>(homes.size()));
}

TEST_F(Upload, ASilentServerIsWaitedForOnce)
{
    constexpr int sales = 40;
    for (int number = 1; number <= sales; ++number)
        addPendingSale(fendro, number);
    Installation hasty = installation;
    // Set on a copy, so the fixture's own installation keeps its timeouts.
    hasty.odbc.connectTimeout = hasty.odbc.silenceTimeout = std::chrono::seconds(1);
    Station till(hasty, prompter, clock);
    // Has to come before the server goes silent, so that the upload starts with a live connection.
    goOnline(till);

    crm.goSilent();
    QElapsedTimer waited;
    waited.start();
    partsyncro(till);
    SubeOperacionDeVenta(till, 1);
    // One wait per sale would take 40 seconds. The limit of 20 leaves room for a slow machine and
    // still tells the two apart.
    EXPECT_LT(waited.elapsed(), sales * 1000 / 2);
    EXPECT_EQ(till.run.nPendientes, sales);
    EXPECT_FALSE(till.connection.lconconexioninternet);
}

TEST_F(Upload, TheOfferAfterACloseConnectsAStationThatLoggedInOffline)
{
    addPendingSale(fendro, 1);
    // An empty connection stands for a login without the CRM.
    station.connection = {};
    // Without the setting the call returns true and asks nothing; no prompt is queued here.
    EXPECT_TRUE(offerToConnectAndUpload(station)) << "nothing is offered unless it is set up";
    station.settings.cfg_setconinternet = true;
    prompter.expect("Intentar Conectarse", Answer::No);
    EXPECT_FALSE(offerToConnectAndUpload(station));

    link.unplug();
    prompter.expect("Intentar Conectarse", Answer::Yes);
    EXPECT_FALSE(offerToConnectAndUpload(station));
    EXPECT_THAT(prompter.notices, testing::Not(testing::Contains("On line ")));

    link.plugIn();
    // Clears what the failed attempt left, so the last offer again starts from a station that is
    // offline.
    station.connection = {};
    prompter.expect("Intentar Conectarse", Answer::Yes);
    EXPECT_TRUE(offerToConnectAndUpload(station));
    expectUploaded(1);
}

TEST_F(Upload, TheMenuReconnectsToTheHostOfTheSettings)
{
    addPendingSale(fendro, 1);
    // Cuts the open connection and leaves the server reachable, so the upload has to connect anew.
    crm.unplug();
    crm.plugIn();
    // A reconnection that used this remembered host would fail; success below shows that cfg_host
    // was used.
    station.connection.dbHost = "nowhere.invalid";
    ASSERT_TRUE(station.settings.cfg_host.contains(':'));

    prompter.expect("¿Desea Continuar?", Answer::Yes);
    // Refusing the second question has to leave the CRM empty.
    prompter.expect("¿Desea Continuar?", Answer::No);
    SubeOperacionesVentas(station);
    expectWholeSales(0);

    prompter.expect("¿Desea Continuar?", Answer::Yes);
    prompter.expect("¿Desea Continuar?", Answer::Yes);
    prompter.expect("Actualizadas:1");
    SubeOperacionesVentas(station);

    // A station marked offline gets a message at once, with no question before it.
    station.connection.lconconexioninternet = false;
    prompter.expect("el proceso no puede realizarse");
    SubeOperacionesVentas(station);
}

} // namespace
} // namespace dolvex
