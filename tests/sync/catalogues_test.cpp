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
        ++m_changes;
        crm.run("UPDATE productos SET descrip = ? WHERE nprod = 1", {m_changes});
        crm.run("UPDATE clientes SET empresa = ? WHERE ncliente = 2", {m_changes});
        crm.run("DELETE FROM productos WHERE nprod >= 21");
        crm.run("INSERT INTO productos (descrip) VALUES ('Nuevo')");
    }

    void expectTheSameShop()
    {
        EXPECT_EQ(
            local("SELECT group_concat(nprod || descrip) FROM (SELECT * FROM productos ORDER BY nprod)"),
            remoteValue("SELECT group_concat(nprod, descrip ORDER BY nprod) FROM productos"));
        EXPECT_EQ(local("SELECT group_concat(empresa) FROM (SELECT * FROM clientes ORDER BY ncliente)"),
                  remoteValue("SELECT group_concat(empresa ORDER BY ncliente) FROM clientes"));
    }

    void expectNothingLostOrSkipped()
    {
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
    crm.run(
        "ALTER TABLE productos ADD marca VARCHAR(9) DEFAULT 'propia', MODIFY servicio BIT, MODIFY costo DOUBLE");
    crm.run("ALTER TABLE categoslp ADD descrip VARCHAR(9) DEFAULT 'ajena'");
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
        EXPECT_EQ(rows.at(1)["marca"], "");
        EXPECT_EQ(rows.at(1)["servicio"], 1);
    };
    DescargaCatalogos(station);
    expectProducts();
    EXPECT_EQ(local("SELECT p6ffin FROM productos WHERE nprod = 4"), QDate(2099, 12, 31));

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
    crm.run("RENAME TABLE tcambio TO aparte");
    crm.run("DELETE FROM turno");
    prompter.expect("del Catálogo de Monedas.");
    downloadCataloguesOnceADay(station);
    expectTheSameShop();
    EXPECT_EQ(local("SELECT count(*) FROM turnos"), 3);

    link.unplug();
    prompter.expect("No se estableció la Conexión");
    downloadCataloguesOnceADay(station);

    link.plugIn();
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

    prompter.expect("actualización manual", Answer::Yes);
    prompter.expect("actualización manual", Answer::Yes);
    EXPECT_GT(statementsOf(ActualizaCatalogosManual), 0);
}

TEST_F(Catalogues, AChangeDuringTheDownloadIsNotSkipped)
{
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
    const Transaction held(other);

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
            station.fendro().execute("DELETE FROM centinela");
        },
        [this] { expectNothingLostOrSkipped(); });
}

TEST_F(Catalogues, ARefreshThatBreaksOffLosesAndSkipsNothing)
{
    runJob(installation, "download");
    breakEveryStatement(
        "refresh", [this] { changeTheShop(); }, [this] { expectNothingLostOrSkipped(); });
}

TEST_F(Catalogues, TheRefreshCostsOneQueryUntilTheLogMovesAndMendsADeadConnection)
{
    DescargaCatalogos(station);
    readSettingsRow(station);
    station.fendro().insert("rh", {{"nrh", 4}});
    crm.run("UPDATE tcambio SET valor_m = 19.25 WHERE nmoneda = 2");
    EXPECT_EQ(statementsOf(connectprg), 1);

    changeTheShop();
    station.run.lactualizandoauto = true;
    EXPECT_EQ(statementsOf(connectprg), 0);
    station.run.lactualizandoauto = false;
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
