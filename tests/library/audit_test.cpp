#include "library/audit.h"
#include "platform/system/files.h"
#include "station/auditing.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

class AuditTrail : public StationTest {
protected:
    QString path() const { return station.folders.DATA_FULLPATH + "/c_prandel.DBC"; }
    Rows entries() const { return Container(path(), {{""}}).query("SELECT * FROM tevigilo"); }

    const Stores stores{station.folders.DATA_FULLPATH, clock};
};

TEST_F(AuditTrail, IsKeptOnlyUnderALogicalSwitchAndKeepsQuotesIntact)
{
    for (const ForeignVariable& off : {ForeignVariable(), ForeignVariable(false), ForeignVariable(1)}) {
        station.settings.CFG_MonitoreodeEventos = off;
        auditEvent(station, 1, "Bancos");
    }
    EXPECT_FALSE(fileExists(path()));

    station.settings.CFG_MonitoreodeEventos = true;
    station.user = {
        .sys_nombre = "'O''Gorman'", .sys_ficha = "00012", .sys_puesto = "Caja", .sys_cpuesto = "C"};
    auditEvent(station, 71, "a','b");
    auditEvent(station, 72, "Bancos");
    const Rows rows = entries();
    ASSERT_EQ(rows.size(), 2);
    EXPECT_THAT(rows[0].values, ElementsAre(1, clock.moment, "a','b", "Intentó borrar registro y cancelo",
                                            "00012", "'O''Gorman'", "Caja", "C", "", "001"));
    EXPECT_EQ(rows[1]["accion"], "Borró registro en");
}

TEST_F(AuditTrail, AFailureNeverReachesTheEventAndNoTextBecomesSql)
{
    EXPECT_TRUE(AgregaRegistro(stores, "c_prandel", "tevigilo", "modulo", "''"));
    EXPECT_FALSE(
        AgregaRegistro(stores, "c_prandel", "tevigilo", "modulo", "'a'); DELETE FROM tevigilo; --'"));
    EXPECT_FALSE(AgregaRegistro(stores, "c_prandel", "tevigilo", "modulo) SELECT (1", "'a'"));
    EXPECT_FALSE(AgregaRegistro(stores, "c_prandel", "tevigilo", "modulo,accion", "'a'"));
    EXPECT_FALSE(AgregaRegistro(stores, "../fendro", "tevigilo", "modulo", "'a'"));
    EXPECT_EQ(entries().size(), 1);

    writeFile(path(), "no es una base de datos");
    EXPECT_NO_THROW(Monitoreo(stores, {}, 1, "Bancos"));
}

} // namespace
} // namespace dolvex
