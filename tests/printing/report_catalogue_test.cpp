/*
 * Checks how a row of the repos1 table becomes a printed report: which prompt is asked, which
 * terms join its stored condition, and who may open or delete it. Tests take a row from entry() or
 * locate(), and prepare() turns it and the parameters in given into a request for composeReport().
 * The prompt callback records which prompt was asked and fills in nothing, so a test sets the
 * answers in given beforehand.
 */
#include "platform/system/files.h"
#include "printing/report_catalogue.h"
#include "printing/report_files.h"
#include "printing/report_kinds.h"
#include "support/printed.h"
#include "support/sample_sales.h"
#include "support/shop.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

class Catalogue : public StationTest {
protected:
    // The new row stays current in catalogue, so a test can go on changing it with
    // catalogue.set(). Its condition names no real columns and must be replaced before the report
    // is composed.
    const Row& entry(const QString& reporte, const QString& tipo = {}, bool programa = false)
    {
        catalogue.append({{"descri", "x"},
                          {"reporte", reporte},
                          {"tipo", tipo},
                          {"programa", programa},
                          {"condicion", "a OR b"}});
        return catalogue.row();
    }

    ReportRequest prepare(const Row& report)
    {
        // Cleared first, so that an empty value afterwards means this request asked nothing.
        asked.reset();
        return prepareReport(station, report, given, [this](Prompt prompt) { asked = prompt; });
    }

    QString print(const QString& name)
    {
        EXPECT_TRUE(catalogue.locate([&](const Row& row) { return row["reporte"] == name; }));
        return printed(composeReport(station, name, prepare(catalogue.row())));
    }

    Table& catalogue = station.areas.use("repos1");
    ReportParameters given{clock.today()};
    std::optional<Prompt> asked;
};

TEST_F(Catalogue, TheFirstKindThatHoldsChoosesThePromptAndTheTerms)
{
    using enum Prompt;
    given.lRepoConParametros = given.dates.used = true;
    given.sParamReposTipoDoc = "Ordenes";
    given.psTipoLista = "Artículos";
    // An ending of "b\n)" means that nothing was added to the entry's own condition. Neighbouring
    // cases differ in one detail: PRODS asks for filtrolp, but not in small letters or with
    // programa set, and DEPOSITO asks for repbanco while deposito does not. The spaces around
    // VENTAS5 do no harm.
    const struct {
        const char* file;
        const char* tipo;
        bool programa;
        std::optional<Prompt> prompt;
        const char* filterEnd;
        bool keepsCondition = true;
    } cases[] = {
        {"x\\ASUNTOS2", "PRODS", false, repfecha, "sys_nivusuario = 1)", false},
        {"V", " VENTAS5 ", true, repfecha, "b\n)"},
        {"L", "PRODS", false, filtrolp, "fRepAl AND NOT servicio"},
        {"L", "PRODS", true, {}, "b\n)"},
        {"L", "prods", false, {}, "b\n)"},
        {"CXC6", "CXC", false, repvende, "trim(fRepVendedor)"},
        {"cxc2b", "CXC", false, paramnom, "vence BETWEEN aParamRepos_2_2 AND aParamRepos_2_3"},
        {"CXP1", "CXP", false, paramno2, "fechaliq BETWEEN aParamRepos_2_2 AND aParamRepos_2_3"},
        {"DEPOSITO", "CXC", false, repbanco, "cxc.banco = fRepBanco"},
        {"deposito", "CXC", false, {}, "b\n)"},
        {"COMI1", "COT1", false, repcomi, "cot1.vendedor = fRepVendedor"},
        {"C", "COMPRAS", false, paramre2, "PEDFECHA BETWEEN aParamRepos_2_2 AND aParamRepos_2_3"},
        {"C", "COT1", false, paramrep, "FECHACOT1 BETWEEN aParamRepos_2_2 AND aParamRepos_2_3"},
        {"ENTPEND", "", false, repsucursal, "", false},
    };
    for (const auto& each : cases) {
        const QString filter = prepare(entry(each.file, each.tipo, each.programa)).filter.condition;
        SCOPED_TRACE(qPrintable(each.file + (": " + filter)));
        EXPECT_EQ(asked, each.prompt);
        EXPECT_THAT(filter.toStdString(), testing::EndsWith(each.filterEnd));
        // The brackets hold the OR together when terms are added with AND. The line break before
        // the closing one matters if a condition ends in a -- comment, which would otherwise
        // swallow the bracket. ASUNTOS2 and ENTPEND do not begin with the stored condition.
        EXPECT_EQ(filter.startsWith("(a OR b\n)"), each.keepsCondition);
    }
    // prepare() can write to given as well as read it: the value set above was Ordenes.
    EXPECT_EQ(given.sParamReposTipoDoc, "Cotizaciones");

    prompter.expect("¿Desea actualizar la tabla", Answer::Yes);
    prepare(entry("venta3", "COMPRAS"));
    EXPECT_EQ(station.areas.current().order(), "cotserv1");
}

TEST_F(Catalogue, WhatIsTypedIntoAPromptIsNeverSql)
{
    openShop(station);
    // The apostrophe would end the literal if the brand were pasted into the SQL. Bound as a
    // value, it finds this one product.
    station.fendro().execute("UPDATE productos SET marca = ?, descrip = 'Whisky' WHERE nprod = 2",
                             {"O'Hara"});
    entry("PRECIOS", "PRODS");
    catalogue.set("condicion", "");
    given.fRepDel = {};
    // Pasted between quotes, the second text would make the condition true for all rows; as a
    // value it equals no brand, so no rows come back.
    for (const auto& [brand, rows] : {std::pair("O'Hara", 1), {"' OR '' = '", 0}}) {
        given.psMarca = brand;
        EXPECT_EQ(composeReport(station, "PRECIOS", prepare(catalogue.row())).rowCount, rows);
    }
}

TEST_F(Catalogue, EveryShippedReportRunsOnTheStationsData)
{
    openShop(station);
    Container& fendro = station.fendro();
    qint64 number = 0;
    // The days try both ends of the period, 2023-12-31 and 2024-01-31, which count as inside. Sale
    // 5 falls one day after it, and sale 4 is marked as cancelled.
    for (const QDate day : {QDate(2023, 12, 31), {2024, 1, 2}, {2024, 1, 31}, {2024, 1, 31}, {2024, 2, 1}}) {
        storeSale(fendro, ++number, 1);
        fendro.execute("UPDATE cot1 SET fcot1 = ?, remision = '1', remcancel = ? WHERE numcot1 = ?",
                       {day, number == 4 ? "1" : "0", number});
        fendro.execute("UPDATE cxc SET fcxc = ? WHERE numcot1 = ?", {day, number});
    }
    given.fRepDel = {2023, 12, 31};
    given.fRepAl = {2024, 1, 31};

    // One sale is 20.00 plus 3.20 tax, 23.20 in all. VENTAS adds up four, the cancelled one
    // included: 80.00 + 12.80 = 92.80. RESUMEN1 leaves that one out, so January has 2 sales and
    // the total is 3.
    EXPECT_TRUE(reads(print("VENTAS"), {"Del 2023.12.31 al 2024.01.31", "TOTAL $80.00 $12.80 $92.80"}));
    EXPECT_TRUE(reads(print("PAGOS"), {"2023.12.31", "TOTAL $92.80"}));
    EXPECT_TRUE(reads(print("PRECIOS"), {"Lista de precios", "$20.00 $23.20"}));
    EXPECT_TRUE(reads(print("RESUMEN1"), {"2023-DIC 1 $20.00", "2024-ENE 2 $40.00 $6.40 $46.40", "TOTAL 3"}));
}

TEST_F(Catalogue, AReportNeedsItsLevelAndItsDefinition)
{
    entry("VENTAS");
    // A user may open the report while sys_nivusuario is not above atributo: 2 passes and 3 is
    // refused.
    catalogue.set("atributo", 2);
    station.user.sys_nivusuario = 2;
    EXPECT_TRUE(mayOpenReport(station, catalogue.row()));
    station.user.sys_nivusuario = 3;
    prompter.expect("Acceso denegado");
    EXPECT_FALSE(mayOpenReport(station, catalogue.row()));
    prompter.expect("se encuentre en la ruta de acceso");
    // These are refused for want of a definition: no report has the first name, and the second is
    // empty.
    EXPECT_FALSE(mayOpenReport(station, entry("ninguno")));
    EXPECT_FALSE(mayOpenReport(station, entry("")));
}

TEST_F(Catalogue, DeletingRemovesAFileOnlyInsideTheReportsFolder)
{
    // The entry ..\ajeno is meant to reach this file from the reports folder. Both entries leave
    // the catalogue, but this file must remain, while ventas loses its definition.
    const QString outside = station.installation.home + "/ajeno.frx";
    writeFile(outside, "{}");
    for (const char* name : {"..\\ajeno", "ventas"}) {
        const qint64 recno = entry(name).recno;
        deleteReport(station, catalogue);
        EXPECT_FALSE(catalogue.tryGo(recno));
    }
    EXPECT_TRUE(fileExists(outside));
    EXPECT_FALSE(findReport(station, "VENTAS"));
}

} // namespace
} // namespace dolvex
