/*
 * Checks the statements that the wizard's query object builds and the rows they give, with no
 * window open. One way takes a list of conditions, writes a readable statement into sQry and runs
 * it into the cursor cMainQry. The other takes a row of cells, one value for each chosen field,
 * and refills cMainCursor. In both, the table is named and loaded before fields are chosen, and
 * rows are told apart by their balances: 9, 12.5 and 100.
 */
#include "support/station_test.h"
#include "ui/framework/wizard/wizard_query.h"

namespace dolvex {
namespace {

class WizardStatements : public StationTest {
protected:
    struct Condition {
        const char* field;
        const char* operation;
        const char* value;
        // Links this condition to the next one: 1 gives "and", 2 gives "or". On the last condition
        // it has no effect.
        int joiner = 1;
    };

    WizardStatements()
    {
        // The SQL comments are data here: the text after the dashes becomes the caption of a
        // field, and what follows the bar its note. The last field has none, so it is not offered
        // by caption.
        station.fendro().runScript(R"(
            CREATE TABLE gente (
                recno  INTEGER PRIMARY KEY,
                nombre CHAR(12),                           -- Nombre | Sin apellidos
                saldo  DECIMAL_TEXT(8,2) COLLATE DECIMAL,  -- Saldo
                alta   DATE,                               -- Alta
                visto  DATETIME,                           -- Visto
                activo LOGICAL,                            -- Activo
                notas  TEXT,                               -- Notas
                oculto INTEGER(1)
            ))");
        // The third name holds both kinds of quote and a percent sign, which would break a
        // statement or match too much if they were pasted in raw. The invalid dates are stored as
        // blanks.
        for (const Values& row :
             {Values{"ANA", 9, QDate(2024, 1, 31), QDateTime(QDate(2024, 2, 1), QTime(9, 5)), true},
              Values{"ANABEL", 12.5_dec, QDate(), QDateTime(), false},
              Values{"O\"5% ¡Ñ'", 100, QDate(2024, 3, 15), QDateTime(), false}})
            station.fendro().execute("INSERT INTO gente VALUES (NULL, ?, ?, ?, ?, ?, '', 0)", row);
        query.sTablaSel = "Gente";
        query.loadTable();
        // Captions, not field names, and their order is that of the columns: this gives "select
        // SALDO,NOMBRE".
        query.aCamposQryAvanzado = {"Saldo", "Nombre"};
    }

    void build(const std::vector<Condition>& conditions)
    {
        // Drops the conditions of the previous build, which would otherwise be joined to the new
        // ones.
        station.areas.close(query.sTmpAlias2);
        for (const auto& [field, operation, value, joiner] : conditions)
            query.conditions().append(
                {{"campo", field}, {"operacion", operation}, {"valor", value}, {"union", joiner}});
        query.QueryPersonalizado();
    }

    QString balancesIn(const QString& cursor)
    {
        return station.fendro().scalar("SELECT group_concat(saldo, ' ') FROM " + cursor).text();
    }

    WizardQuery query{station, {{"Gente", "gente"}, {"Informes", "repos1"}}, true};
};

TEST_F(WizardStatements, OffersCaptionedFieldsOrAllOfThem)
{
    EXPECT_THAT(query.catalogue().descriptions(),
                ElementsAre("Nombre", "Saldo", "Alta", "Visto", "Activo", "Notas"));
    EXPECT_EQ(query.catalogue().GetNotaCaption("Nombre"),
              "Tipo: Alafanumérico, Longitud: 12, Campo: NOMBRE\r\r* Sin apellidos");
    EXPECT_EQ(query.catalogue().IdentificaDescrip("gente.saldo"), "Saldo");

    // Without captions the fields go by their names in capitals, and the hidden one is offered as
    // well.
    const FieldCatalogue plain(station.areas.use("gente").layout(), false);
    EXPECT_EQ(plain.descriptions().back(), "OCULTO");
    EXPECT_EQ(plain.GetNotaCaption("NOMBRE"), "");
}

TEST_F(WizardStatements, WhatRunsMeansWhatIsShown)
{
    // Equality on text compares beginnings, so "ANA" also finds ANABEL, and for the same reason
    // ANABEL is not greater than "ANA". A percent sign is searched for as itself, and "A) or (1"
    // stays inside its quotes. Of "12.50 or 1" just the number is kept. The $ operation on a date
    // asks for a blank one. The last case drops the conditions on a memo, with an unknown or blank
    // operation and with an unknown field, along with the "or" that led to them.
    const std::tuple<std::vector<Condition>, QString, const char*> cases[] = {
        {{{"Nombre", "=", " ANA "}}, R"(NOMBRE = "ANA")", "9 12.5"},
        {{{"Nombre", ">", "ANA"}}, R"(NOMBRE > "ANA")", "100"},
        {{{"Nombre", "<>", ""}}, R"(NOMBRE <> " ")", "9 12.5 100"},
        {{{"Nombre", "$", "%"}}, R"( "%"$NOMBRE)", "100"},
        {{{"Nombre", "=", "A) or (1"}}, R"(NOMBRE = "A) or (1")", ""},
        {{{"Saldo", ">=", "12.50 or 1"}}, "SALDO >= 12.5", "12.5 100"},
        {{{"Alta", "$", ""}}, "ALTA={    .  .  }", "12.5"},
        {{{"Alta", ">", "2024.01.31"}}, "ALTA>{2024.01.31}", "100"},
        {{{"Visto", "=", "2024.02.01"}}, "TTOD(VISTO)={2024.02.01}", "9"},
        {{{"Activo", "=", "si"}}, "ACTIVO = .T.", "9"},
        {{{"Saldo", "=", "100", 2}, {"Nombre", "=", "A"}, {"Activo", "=", "no", 2}},
         R"(SALDO = 100 or NOMBRE = "A" and ACTIVO = .F.)",
         "12.5 100"},
        {{{"Saldo", "=", "9", 2},
          {"Notas", "=", "x"},
          {"Saldo", "=1 or", "1"},
          {"Saldo", " ", "1"},
          {"1=1", "=", "1"}},
         "SALDO = 9",
         "9"},
    };
    for (const auto& [conditions, text, balances] : cases) {
        build(conditions);
        // The text shown is compared first, then the rows, so the two cannot drift apart.
        ASSERT_EQ(query.sQry,
                  "select SALDO,NOMBRE from gente where " + text + " and !deleted() into cursor cMainQry");
        query.runStatement();
        EXPECT_EQ(balancesIn(cMainQry), balances) << qPrintable(text);
    }

    // Announced beforehand, because the message comes up while the statement is being built.
    prompter.expect("no utilice comas ni comillas");
    build({{"Saldo", "=", "1,5"}});
    EXPECT_EQ(query.sQry, "");
}

TEST_F(WizardStatements, TheAutomaticFilterTakesAnyTextExactlyButTrimmed)
{
    query.startAutomatic({"Nombre", "Saldo", "Activo"});
    // In numeric order; as text, 100 would come first.
    EXPECT_THAT(query.distinctValues("saldo"), ElementsAre("9", "12.5", "100"));
    Table& cells = station.areas.use(query.sTmpAlias1);
    // The row found is not active although the cell says true, so the logical cell does not narrow
    // the result. It is missing from the condition below too.
    cells.replace({{"nombre", "O\"5% ¡Ñ'"}, {"activo", true}});
    query.filterByCells();
    EXPECT_EQ(balancesIn(cMainCursor), "100");

    // The name is trimmed and matches by its beginning, which is how ANA together with 12.5 finds
    // ANABEL.
    cells.replace({{"nombre", "  ANA "}, {"saldo", 12.5_dec}});
    query.filterByCells();
    EXPECT_EQ(query.sCondicion, R"(NOMBRE="ANA" and SALDO=12.5 and !deleted())");
    EXPECT_EQ(balancesIn(cMainCursor), "12.5");
    // Clearing the cells also refills the cursor, with no further call.
    query.clearCells();
    EXPECT_EQ(balancesIn(cMainCursor), "9 12.5 100");
}

TEST_F(WizardStatements, ReadsATableOfTheOtherContainer)
{
    station.areas.use("repos1").append({{"descri", "Nuevo"}});
    query.sTablaSel = "Informes";
    query.loadTable();
    query.aCamposQryAvanzado = {"Descripción"};
    build({{"Descripción", "=", "Nuevo"}});
    query.runStatement();
    // Running the statement leaves its cursor as the current work area.
    EXPECT_THAT(station.areas.current().row().values, ElementsAre("Nuevo"));
}

} // namespace
} // namespace dolvex
