/*
 * Checks the rules that guard a sale: which edits of a line a user may make, when a payment split
 * can be prepared or edited, and how calcula and calculaiva write profit and tax. The line tests
 * work on SaleLine values in memory, while the others store rows and compare them as one text
 * joined by blanks. Where a function is called more than once in a test, the later call starts
 * from the rows the earlier one left.
 */
#include "sales/profit.h"
#include "sales/sale_header.h"
#include "sales/sale_line.h"
#include "sales/split.h"
#include "support/shop.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

class SaleRules : public StationTest {
protected:
    SaleRules() { openShop(station); }

    QString texts(const QString& sql)
    {
        QStringList all;
        for (const Row& row : fendro.query(sql)) {
            for (const Value& value : row.values)
                all.append(value.text());
        }
        return all.join(' ');
    }

    Container& fendro = station.fendro();
};

TEST_F(SaleRules, AnEditPassesWithinTheUsersRights)
{
    SaleLine stored{.precpublico = 200, .porciva = 16, .porccargo = 5, .costo = 100};
    // The total becomes 2 × 200 plus a 5 % charge, 420, which is what a case shows when its edit
    // is taken back.
    setQuantity(stored, 2);
    recompute(stored);

    // The field is a pointer to member, so one loop can type into different fields. Discount and
    // charge are both taken from the full 400: 42 % off gives 400 - 168 + 20 = 252. A maximum of 0
    // sets no limit, as that case passes. At level 1 a price below cost is just warned about, but
    // a negative charge or a discount above the maximum is taken back there too.
    struct Case {
        Decimal SaleLine::*field;
        Decimal typed;
        Decimal total;
        bool takenBack = false;
        const char* message = nullptr;
        int level = 2;
        int maximum = 0;
    };
    // The cost is without tax, and the prices are with it: 116 is the cost of this line. A warning that
    // leaves the value where it was typed takes nothing back.
    const Case cases[] = {
        {&SaleLine::cantprod, 0, 210},
        {&SaleLine::cantprod, -1, -210},
        {&SaleLine::porccargo, 0, 400},
        {&SaleLine::porccargo, -50, 420, true, "no puede ser negativo", 1},
        {&SaleLine::porcdesc, 10, 380, false, nullptr, 2, 10},
        {&SaleLine::porcdesc, 12, 420, true, "mayor al permitido", 1, 10},
        {&SaleLine::porcdesc, 42, 252},
        {&SaleLine::porcdesc, 45, 420, true, "inferior al Costo"},
        {&SaleLine::porcdesc, 45, 240, false, "inferior al Costo", 1},
        {&SaleLine::precpublico, 116, 243.6_dec},
        {&SaleLine::precpublico, 110, 420, true, "inferior al Costo"},
        {&SaleLine::precpublico, 110, 231, false, "inferior al Costo", 1},
    };
    for (const Case& given : cases) {
        SCOPED_TRACE(&given - cases);
        if (given.message)
            prompter.expect(given.message);
        SaleLine typed = stored;
        typed.*given.field = given.typed;
        const User user{.sys_nivusuario = given.level, .sys_nmaxdesc = given.maximum};
        const LineEdit edit = afterEdit(stored, typed, user, prompter);
        EXPECT_EQ(edit.line.totalprod, given.total);
        // The tax is contained in the total, so it is found by dividing and not by taking 16 % of
        // it.
        EXPECT_EQ(edit.line.ivaprod, given.total - given.total / 1.16_dec);
        EXPECT_EQ(edit.line.pendientes, edit.line.cantprod);
        EXPECT_EQ(edit.takenBack, given.takenBack);
    }

    // On the older till the price is without tax already.
    SaleLine older{.precpublico = 200, .porciva = 16, .costo = 100, .lsiniva = true};
    SaleLine typed = older;
    typed.precpublico = 110;
    // 110 was below cost in the cases above, where it contains tax. Here it is compared directly
    // with the cost of 100 and passes, while 99 does not.
    EXPECT_EQ(afterOlderEdit(older, typed, User{.sys_nivusuario = 2}, prompter).line.precpublico, 110);
    typed.precpublico = 99;
    prompter.expect("inferior al Costo");
    const LineEdit takenBack = afterOlderEdit(older, typed, User{.sys_nivusuario = 2}, prompter);
    EXPECT_EQ(takenBack.line.precpublico, 200);
    EXPECT_TRUE(takenBack.takenBack);
}

TEST_F(SaleRules, ASplitIsMadeOnceAndIsEditableOnlyWhileNewOrWrong)
{
    EXPECT_TRUE(prepareSplit(station, 5, 250));
    // A payment form added after the split was made does not appear in it, and the call returns
    // false because the split still matches the total.
    fendro.insert("forms_pago", {{"nfp", 4}});
    EXPECT_FALSE(prepareSplit(station, 5, 250));
    // The total no longer equals the 250 that was split, so the split may be edited, but its
    // amounts stay as they were.
    EXPECT_TRUE(prepareSplit(station, 5, 250.01_dec));
    EXPECT_EQ(texts("SELECT formas, importe FROM frm_pgo2"), "Tarjeta 0 Efectivo 250 Vales 0");

    // -10 + 130 + 130 is still 250, so the objection can only concern the negative amount.
    fendro.execute("UPDATE frm_pgo2 SET importe = iif(nfp = 1, -10, 130)");
    EXPECT_EQ(splitObjection(fendro, 5, 250), "Ningún importe puede ser negativo.");

    // Once the sale is in cxc its split is closed: sale 5 is refused without a word although the
    // total differs, and sale 6, which has no split to show, gets a message.
    fendro.execute("INSERT INTO cxc (numcot1) VALUES (5), (6)");
    EXPECT_FALSE(prepareSplit(station, 5, 1));
    prompter.expect("No encontrado");
    EXPECT_FALSE(prepareSplit(station, 6, 1));
    // Without payment forms there is nothing to divide the total over.
    fendro.execute("DELETE FROM forms_pago");
    EXPECT_FALSE(prepareSplit(station, 7, 1));
}

TEST_F(SaleRules, ASingleCurrencyStationLeavesTheCurrencyUnnamed)
{
    const Settings settings{.cfg_preguntarxmoneda = true, .cfg_monedadef = true};
    station.currency.glb_lcon_m = "1";
    fendro.insert("cot1", currencyFields(station.currency, settings));
    // The two blanks in a row surround an empty desc_m, and lcon_m is 0 although the station's
    // currency has 1.
    EXPECT_EQ(texts("SELECT nmoneda, desc_mb, desc_m, valor_mc, lcon_m FROM cot1"), "1 Pesos  1 0");
}

TEST_F(SaleRules, ProfitTakesTheTillsOwnLinesWithoutTheirTax)
{
    fendro.runScript(R"(
        INSERT INTO cot1 (numcot1, porccom, factura) VALUES (1, 10, 'F7');
        INSERT INTO datcot1 (numcot1, cantprod, entregados, aentregar, servicio, grupo, puprod, totalprod, ivaprod,
                             porciva, costo, costoprom, factura)
        VALUES (1, 5, 2, 1, '0', '', 0, 1102, 152, 16, 120, 100, ''), (1, 2, 0, 0, '1', 'ZZZZY-CARGO 2', 30, 0, 0, 16, 0, 0, 'F1'),
               (1, 1, 0, 0, '0', 'ZZZZZ-DESCUENTO', -10, 0, 0, 0, 0, 0, ''), (2, 9, 0, 0, '0', '', 9, 0, 0, 16, 0, 0, ''))");
    const QString header =
        "SELECT cargo, descuento, subtotal, costos, utilbruta, comision, utilidad FROM cot1";
    // The subtotal is 1102 - 152 = 950 and the cost 5 × 120 = 600. With the charge of 60 and the
    // discount of 10 that makes 400, less 10 % commission.
    calcula(station, 1);
    // The subtotal is the header's: the lines that only carry `puprod` add nothing to the total.
    EXPECT_EQ(texts(header), "60 -10 950 600 400 40 360");
    // The quantity to deliver moves into the delivered one, 2 + 1 = 3, and returns to 0, while the
    // service line counts as delivered whole. A line takes the header's invoice number if it has
    // none of its own.
    EXPECT_EQ(texts("SELECT factura, pendientes, entregados, aentregar FROM datcot1 WHERE recno < 3"),
              "F7 3 3 0 F1 0 2 0");

    station.settings.cfg_tipocomision = "VENTA";
    station.settings.cfg_lcostoprom = true;
    calcula(station, 1);
    // The average cost gives 5 × 100 = 500, and commission is now 10 % of the 950 sold.
    EXPECT_EQ(texts(header), "60 -10 950 500 500 95 405");

    const QString taxes = "SELECT ivaprod FROM datcot1";
    calculaiva(fendro, station.settings, 1, true);
    // Only a tax of 0 is filled in: the second line gets 16 % of 2 × 30, and the first keeps its
    // 152. The last line belongs to sale 2 and is left alone, as it is when the tax is cleared
    // further down.
    EXPECT_EQ(texts(taxes), "152 9.6 0 0");
    fendro.execute("UPDATE datcot1 SET ivaprod = 1");
    calculaiva(fendro, station.settings, 1, true);
    EXPECT_EQ(texts(taxes), "1 1 1 1");
    calculaiva(fendro, station.settings, 1, false);
    EXPECT_EQ(texts(taxes), "0 0 0 1");
}

TEST_F(SaleRules, ProfitLeavesTheHeaderAddingUp)
{
    fendro.insert("cot1",
                  {{"numcot1", 1}, {"total", 100.01_dec}, {"iva", 13.79_dec}, {"subtotal", 86.22_dec}});
    // Three pieces make 100.005, stored in the header as 100.01, with 13.7938 of tax as 13.79. The
    // subtotal must be their difference, 86.22.
    SaleLine line{.precpublico = 33.335_dec, .porciva = 16};
    setQuantity(line, 3);
    recompute(line);
    Assignments stored = line.amounts();
    stored.emplace_back("numcot1", 1);
    fendro.insert("datcot1", stored);

    calcula(station, 1);
    // The net amount is 86.2112, and so was the subtotal, which then fell a cent short of the total.
    EXPECT_EQ(texts("SELECT subtotal, iva, total FROM cot1"), "86.22 13.79 100.01");
}

TEST(AverageCost, FallsBackOnTheMovementsCost)
{
    // Incoming goods are averaged in, (10 × 5 + 10 × 7) / 20 = 6, and outgoing goods taken out,
    // (10 × 5 - 5 × 4) / 5 = 6. The movement's own cost is returned when the former average is 0,
    // when the result would be negative, as in 50 - 55, or when no stock is left to divide by.
    EXPECT_THAT((std::vector{CostoPromedio(10, 5, 10, 7, true), CostoPromedio(10, 5, 5, 4, false),
                             CostoPromedio(10, 0, 10, 7, true), CostoPromedio(10, 5, 5, 11, false),
                             CostoPromedio(10, 5, 10, 4, false), CostoPromedio(-3, 5, 3, 8, true)}),
                ElementsAre(6, 6, 7, 11, 4, 8));
}

} // namespace
} // namespace dolvex
