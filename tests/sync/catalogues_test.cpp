/*
 * Compares the local catalogues with those of a test CRM after full downloads and refreshes. Tests
 * change the remote tables, run a job on the fixture's station or through runJob, and then query
 * both sides. Some break the link, lock the local tables or change the shop halfway, and then
 * expect a later refresh to catch up. Costs are measured by the number of statements that reach
 * the link, so a job that should do nothing must send none.
 */
#include "base/guard.h"
#include "platform/tables/transaction.h"
#include "station/schemas.h"
#include "support/station_test.h"
#include "sync/sync_test.h"

namespace dolvex {
namespace {

class Catalogues : public SyncTest {
protected:
    Value local(const QString& sql) { return station.fendro().scalar(sql); }

    /// Changes one product and one customer, removes another product, and adds one.
    void changeTheShop()
    {
        // The counter makes each call write a value that the rows don't hold yet, so that every
        // call is a real change.
        ++m_changes;
        crm.run("UPDATE productos SET descrip = ? WHERE nprod = 1", {m_changes});
        crm.run("UPDATE clientes SET empresa = ? WHERE ncliente = 2", {m_changes});
        // From the second call on, this takes away the product that the call before added.
        // Products up to 20 are never removed, which expectNothingLostOrSkipped() relies on.
        crm.run("DELETE FROM productos WHERE nprod >= 21");
        crm.run("INSERT INTO productos (descrip) VALUES ('Nuevo')");
    }

    void expectTheSameShop()
    {
        // SQLite gets its order from the subquery and MySQL from inside the aggregate. Both join
        // number and description of each row with commas, so a missing, extra or stale row makes
        // the texts differ.
        EXPECT_EQ(
            local("SELECT group_concat(nprod || descrip) FROM (SELECT * FROM productos ORDER BY nprod)"),
            remoteValue("SELECT group_concat(nprod, descrip ORDER BY nprod) FROM productos"));
        EXPECT_EQ(local("SELECT group_concat(empresa) FROM (SELECT * FROM clientes ORDER BY ncliente)"),
                  remoteValue("SELECT group_concat(empresa ORDER BY ncliente) FROM clientes"));
    }

    void expectNothingLostOrSkipped()
    {
        // Counted before the refresh, which could otherwise hide that the broken run had lost
        // rows.
        EXPECT_EQ(local("SELECT count(*) FROM productos WHERE nprod <= 20"), 20);
        EXPECT_EQ(local("SELECT count(*) FROM clientes"), 5);
        runJob(installation, "refresh");
        expectTheSameShop();
    }

    qsizetype statementsOf(void (*job)(Station&))
    {
        const qsizetype before = link.statements().size();
        job(station);
        return link.statements().size() - before;
    }

private:
    int m_changes = 0;
};

TEST_F(Catalogues, RowsAreTakenByNameWithEmptyValuesForNulls)
{
    // The added columns bear names that the local product also has. Neither 'propia' nor 'ajena'
    // may turn up there: the brand and the description must come from where they belong.
    crm.run(
        "ALTER TABLE productos ADD marca VARCHAR(9) DEFAULT 'propia', MODIFY servicio BIT, MODIFY costo DOUBLE");
    crm.run("ALTER TABLE categoslp ADD descrip VARCHAR(9) DEFAULT 'ajena'");
    // 1e20 is beyond a 64-bit integer, and the blanks after 'A' must be gone locally, as the
    // search for 'A' below shows.
    crm.run(
        "UPDATE productos SET costo = 1e20, publico = 100, publico2 = -0.5, numparte = 'A  ' WHERE nprod = 5");

    const auto expectProducts = [this] {
        const Rows rows =
            station.fendro().query("SELECT * FROM productos WHERE nprod IN (5, 19) ORDER BY nprod");
        const Row& beans = rows.at(0);
        EXPECT_EQ(beans["descrip"], "Frijol bayo 900 g");
        EXPECT_EQ(beans["grupo"], "Abarrotes");
        EXPECT_EQ(beans["marca"], "La Milpa Alta");
        EXPECT_EQ(beans["costo"], 1e20_dec);
        EXPECT_EQ(beans["publico"], 100);
        EXPECT_EQ(beans["publico2"], -0.5_dec);
        EXPECT_EQ(beans["publico4"], 0);
        EXPECT_EQ(beans["p6fini"], QDate());
        EXPECT_EQ(local("SELECT nprod FROM productos WHERE numparte = 'A'"), 5);
        // Product 19 has no brand, which arrives as empty text and not as null.
        EXPECT_EQ(rows.at(1)["marca"], "");
        EXPECT_EQ(rows.at(1)["servicio"], 1);
    };
    DescargaCatalogos(station);
    expectProducts();
    EXPECT_EQ(local("SELECT p6ffin FROM productos WHERE nprod = 4"), QDate(2099, 12, 31));

    // With the table emptied, the values checked next can only have come through connectprg().
    station.fendro().execute("DELETE FROM productos");
    connectprg(station);
    expectProducts();
}

TEST_F(Catalogues, ComeDownOnceADayUntilARunIsComplete)
{
    EXPECT_GT(statementsOf(downloadCataloguesOnceADay), 0);
    EXPECT_EQ(statementsOf(downloadCataloguesOnceADay), 0);

    clock.moment = clock.moment.addDays(1);
    changeTheShop();
    // One missing table makes the run incomplete, yet the products and customers must still
    // arrive.
    crm.run("RENAME TABLE tcambio TO aparte");
    crm.run("DELETE FROM turno");
    prompter.expect("del Catálogo de Monedas.");
    downloadCataloguesOnceADay(station);
    expectTheSameShop();
    EXPECT_EQ(local("SELECT count(*) FROM turnos"), 3);

    // It is still the same day, but the incomplete run did not count, so the station tries again
    // and reports the lost connection.
    link.unplug();
    prompter.expect("No se estableció la Conexión");
    downloadCataloguesOnceADay(station);

    link.plugIn();
    // LIKE copies the columns without the rows, so the currencies are now empty remotely. The
    // local ones must survive that, while the local turnos are emptied by the same run.
    crm.run("CREATE TABLE tcambio LIKE aparte");
    crm.run("DELETE FROM qqccd");
    station.user.sys_nrh = 2;
    station.fendro().insert("rh", {{"nrh", 2}});
    downloadCataloguesOnceADay(station);
    EXPECT_EQ(local("SELECT count(*) FROM turnos"), 0);
    EXPECT_EQ(local("SELECT count(*) FROM tcambio"), 2) << "a sale needs the currencies";
    EXPECT_EQ(local("SELECT idqqcd FROM cfg"), 0);
    EXPECT_EQ(local("SELECT nmaxdesc FROM rh"), 15);
    EXPECT_EQ(station.user.sys_nmaxdesc, 15);
    EXPECT_EQ(statementsOf(downloadCataloguesOnceADay), 0);

    // The manual update asks twice and then runs, although the day's download is already complete.
    prompter.expect("actualización manual", Answer::Yes);
    prompter.expect("actualización manual", Answer::Yes);
    EXPECT_GT(statementsOf(ActualizaCatalogosManual), 0);
}

/// A number beyond 64 bits fits no local field, and SQLite would keep the largest BIGINT UNSIGNED as a
/// floating-point number, which no longer reads as what it is.
TEST_F(Catalogues, ARowThatNoLocalFieldCanHoldIsRefusedAloneAndNamedOnce)
{
    crm.growCatalogue(1000);
    crm.run("ALTER TABLE qqccd MODIFY noper DECIMAL(30, 0) NOT NULL");
    crm.run("ALTER TABLE productos MODIFY nprod DECIMAL(30, 0) NOT NULL, MODIFY nmarca BIGINT UNSIGNED");
    const QString beyond64Bits = "10000000000000000000000000";
    // This is 2^64 - 1, while an SQLite integer ends at 9223372036854775807. Product 1001 has a
    // key that fits, and is refused for its nmarca alone.
    const QString largest = "18446744073709551615";
    crm.run(
        QString("INSERT INTO productos (nprod, descrip, nmarca) VALUES (%1, 'Grande', 1), (%2, 'Mayor', 1), "
                "(1001, 'De marca', %2)")
            .arg(beyond64Bits, largest));
    const auto expectNamed = [this](const QStringList& keys) {
        ASSERT_FALSE(prompter.messages.empty());
        for (const QString& key : keys)
            EXPECT_TRUE(prompter.messages.back().text.contains(key)) << key.toStdString();
    };

    // One expectation for three refused rows: a message for each would fail as unexpected.
    prompter.expect("no se recibieron");
    DescargaCatalogos(station);
    expectNamed({"productos: ", beyond64Bits, largest, "1001"});
    EXPECT_EQ(local("SELECT count(*) FROM productos"), 1000);
    // A number that SQLite had kept as floating point would have the type 'real' and be counted
    // here.
    EXPECT_EQ(
        local("SELECT count(*) FROM productos WHERE typeof(nprod) || typeof(nmarca) <> 'integerinteger'"), 0);
    EXPECT_TRUE(local("SELECT apoyo FROM centinela").logical()) << "the rest of the download is whole";

    readSettingsRow(station);
    crm.run("UPDATE productos SET descrip = 'Otra' WHERE nprod IN (1001, ?, ?)", {beyond64Bits, largest});
    crm.run("UPDATE productos SET descrip = 'Cambiada' WHERE nprod = 1");
    prompter.expect("no se recibieron");
    connectprg(station);
    expectNamed({beyond64Bits, largest, "1001"});
    EXPECT_EQ(local("SELECT descrip FROM productos WHERE nprod = 1"), "Cambiada");

    // No message is expected this time, so the test fails if the refresh meets the refused rows
    // again.
    crm.run("UPDATE productos SET descrip = 'Más tarde' WHERE nprod = 2");
    connectprg(station);
    EXPECT_EQ(local("SELECT descrip FROM productos WHERE nprod = 2"), "Más tarde") << "the watermark moved";
    EXPECT_EQ(local("SELECT count(*) FROM productos"), 1000);
}

TEST_F(Catalogues, AChangeDuringTheDownloadIsNotSkipped)
{
    // The shop changes while the fourth statement is under way, when part of the download may
    // already have been read.
    link.failStatement(4, crm::Fault::Refused, [this] { changeTheShop(); });
    prompter.expect("Monedas");
    DescargaCatalogos(station);
    expectNothingLostOrSkipped();
}

TEST_F(Catalogues, ATableInUseCanBeTriedAgainOrLeftOut)
{
    DescargaCatalogos(station);
    changeTheShop();
    station.attachContainers(impatient);
    Container other(station.fendro().path(), fendroSchema());
    // The open transaction of a second connection keeps the tables locked until the test ends.
    const Transaction held(other);

    // Retry meets the same lock and asks again, Ignore goes on to the next obstacle, and Abort
    // leaves by Shutdown.
    prompter.expect("no haya otros usuarios", Answer::Retry);
    prompter.expect("no haya otros usuarios", Answer::Ignore);
    prompter.expect("no haya otros usuarios", Answer::Abort);
    EXPECT_THROW(DescargaCatalogos(station), Shutdown);
    EXPECT_EQ(local("SELECT count(*) FROM productos"), 21);
}

TEST_F(Catalogues, ADownloadThatBreaksOffLosesAndSkipsNothing)
{
    breakEveryStatement(
        "download",
        [this] {
            changeTheShop();
            // Without this the day's download would count as done after the first complete run,
            // and the later runs would send no statement to break.
            station.fendro().execute("DELETE FROM centinela");
        },
        [this] { expectNothingLostOrSkipped(); });
}

TEST_F(Catalogues, ARefreshThatBreaksOffLosesAndSkipsNothing)
{
    // The refresh needs a complete download to start from.
    runJob(installation, "download");
    breakEveryStatement(
        "refresh", [this] { changeTheShop(); }, [this] { expectNothingLostOrSkipped(); });
}

TEST_F(Catalogues, TheRefreshCostsOneQueryUntilTheLogMovesAndMendsADeadConnection)
{
    DescargaCatalogos(station);
    readSettingsRow(station);
    station.fendro().insert("rh", {{"nrh", 4}});
    // A new rate alone does not move the log, so the refresh still costs one query. The rate
    // arrives further down, together with the product changes.
    crm.run("UPDATE tcambio SET valor_m = 19.25 WHERE nmoneda = 2");
    EXPECT_EQ(statementsOf(connectprg), 1);

    changeTheShop();
    // While this flag is set, connectprg() must not send anything, even though there are changes.
    station.run.lactualizandoauto = true;
    EXPECT_EQ(statementsOf(connectprg), 0);
    station.run.lactualizandoauto = false;
    // Cuts the connection that the station still holds. The next call restores it, and the one
    // after that must bring the changes.
    crm.unplug();
    crm.plugIn();
    connectprg(station);
    EXPECT_EQ(prompter.notices.last(), "On line ");

    connectprg(station);
    expectTheSameShop();
    EXPECT_EQ(local("SELECT valor_m FROM tcambio WHERE nmoneda = 2"), 19.25_dec);
    EXPECT_EQ(local("SELECT nperfil FROM rh"), 7);
    EXPECT_EQ(statementsOf(connectprg), 1);
}

} // namespace
} // namespace dolvex
