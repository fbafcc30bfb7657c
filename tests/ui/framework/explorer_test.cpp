/*
 * Drives the toolbar's search with typed keys and clicks, and checks the row the form lands on and
 * the message the user gets. The form is shown when the fixture is built, so a search begins on an
 * open table; next then goes on from the match that search left. The matching functions are also
 * called directly, on rows built by hand.
 */
#include "sales_form.h"
#include "ui/framework/forms/messages.h"
#include "ui/framework/toolbars/record_search.h"

namespace dolvex {
namespace {

class Explorer : public WithSales {
protected:
    void search(const QString& keys)
    {
        auto* box = widget<QLineEdit>("oToolExplora.Kztextbox1");
        user.click(box);
        box->selectAll();
        user.type(keys);
    }
    void next() { user.click(widget("oToolExplora.cmdBuscasSiguiente")); }

    SalesForm<kzform>& form = show<SalesForm<kzform>>();
};

TEST_F(Explorer, FindsEachMatchInTurnAndThenSaysSo)
{
    search("\n");
    EXPECT_TRUE(user.answers("primero escriba la palabra"));

    // The blanks around the letter do not count. E is in BETO and CELIA but not in ANA, so the
    // first next reaches CELIA and the second runs out of rows.
    search(" e \n");
    EXPECT_EQ(form.name->text(), "BETO");
    EXPECT_EQ(notice(), "Dato encontrado: BETO");
    next();
    next();
    EXPECT_TRUE(user.answers("No hay más registros que coincidan."));
    next();
    EXPECT_TRUE(user.answers("No hay registros que coincidan."));

    search("zeta\n");
    EXPECT_TRUE(user.answers("No se encontraron registros que contengan: ZETA"));
    EXPECT_EQ(form.name->text(), "CELIA");
    user.type("\x1b");
    EXPECT_TRUE(form.name->hasFocus());
}

TEST_F(Explorer, SearchesMemosOnlyOnRequest)
{
    otherStation.execute("UPDATE cot1 SET notas = 'Con piña' WHERE recno = 3");
    search("piña\n");
    EXPECT_TRUE(user.answers("No se encontraron"));
    user.click(widget("oToolExplora.Kzchkbox1"), QPoint(6, 8));
    user.click(widget("oToolExplora.cmdBuscarPrimero"));
    EXPECT_EQ(notice(), "En campo memo se encontró : PIÑA");
}

TEST_F(Explorer, ComparesWithTheFieldsAsTheyAreWrittenOut)
{
    const Row row =
        otherStation.query("SELECT remision, numpedido, total, fcot1, numcot1, lcloud FROM cot1")[0];
    const Row sale{row.layout, {"ABCDEF", "gh", 1234.56_dec, QDate(2024, 3, 15), 98'765'432'109, true}};
    // Fields are joined without a gap, so EFG matches across ABCDEF and gh, and 1234.56 is written
    // out rounded, as 1235.
    for (const char* word : {"EFG", "1235", "2024.03.15"})
        EXPECT_TRUE(rowContains(sale, word, false)) << word;
    for (const char* word : {"GH1", "1234.56", "987"})
        EXPECT_FALSE(rowContains(sale, word, false)) << word;
    EXPECT_EQ(whereFound(sale, "1235", Match::First), "Dato encontrado en el registro actual: 1235");

    // Match::Next quotes the start of the field, cut to 155 characters, so FIN at position 161 is
    // found but not shown.
    const QString longText = QString(160, 'x') + "FIN";
    const Row longOne{row.layout, {longText, "", 0, QDate(), 0, false}};
    EXPECT_EQ(whereFound(longOne, "FIN", Match::First), "Dato encontrado en el registro actual: FIN");
    EXPECT_EQ(whereFound(longOne, "FIN", Match::Next), "Dato encontrado: " + longText.left(155));
}

TEST_F(Explorer, OnlyAnEscDuringTheScanStopsIt)
{
    otherStation.execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n LIMIT 1000) "
                         "INSERT INTO cot1 (empresa) SELECT iif(i < 1000, 'OTRO', 'ULTIMO') FROM n");
    // This Esc comes after the newline and interrupts the scan before row 1003; the one typed
    // below precedes its scan and must have no effect on it.
    search("ultimo\n\x1b");
    EXPECT_TRUE(user.answers("No se encontraron"));
    EXPECT_EQ(form.name->text(), "ANA");

    user.type("\x1b");
    user.click(widget("oToolExplora.cmdBuscarPrimero"));
    EXPECT_EQ(form.name->text(), "ULTIMO");
}

TEST_F(Explorer, DoesNotStoreARowThatTheUserChoseToStayOn)
{
    station.settings.CFG_PreguntarGuardarCambios = true;
    user.type("alba");
    search("beto\n");
    EXPECT_TRUE(user.answers(SAVECHANGES_LOC, Answer::Cancel));
    EXPECT_EQ(stored(), "ANA,BETO,CELIA");
    EXPECT_EQ(form.name->text(), "ALBA");
}

TEST_F(Explorer, StartsAgainOnTheTableOfAnotherForm)
{
    search("celia\n");
    // The word is kept but the place is not: the search stops at record 2, the first match in
    // cProds.
    station.areas.openCursor("cProds", "SELECT 'pan' AS d UNION ALL SELECT 'Celia' UNION ALL SELECT 'celia'");
    kzforma0& dialog = show<kzforma0>();
    dialog.ctoolbar = true;
    dialog.sAliasBusqueda = "cProds";
    next();
    EXPECT_EQ(station.areas.use("cProds").recno(), 2);
}

} // namespace
} // namespace dolvex
