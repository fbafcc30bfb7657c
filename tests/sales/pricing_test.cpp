/*
 * Follows a product from the typed key through the choice of its price to the stored line and the
 * totals of the sale. The fixture opens sale 77 with its currency filled in; one helper adds an
 * item and reads the stored line back, the other puts product 2 into a known state before applying
 * a case's changes. Further tests cover the price menu, the choice of a single list and the search
 * by description, where a search in memory has to agree with the filter in the database. Steps
 * within a test build on each other, since they share the sale and the tables.
 */
#include "sales/capture.h"
#include "sales/catalogue.h"
#include "sales/price_lists.h"
#include "sales/sale_header.h"
#include "station/schemas.h"
#include "support/shop.h"
#include "support/sql_effort.h"
#include "support/station_test.h"

namespace dolvex {
namespace {

class Pricing : public StationTest {
protected:
    Pricing()
    {
        openShop(station);
        sale.append(newSale(station, 77));
        // Items cannot be priced while valor_mc is 0, so the currency goes into the header before
        // the first line.
        sale.replace(currencyFields(station.currency, station.settings));
    }

    /// The new line; nothing when there is none.
    std::optional<Row> add(const Value& key, const Decimal& quantity = 1)
    {
        const std::optional<qint64> recno = addItem(station, sale.row(), key, quantity);
        // Reading the line back by its record number shows what was stored, not what was computed.
        return recno ? station.areas.use("datcot1").reader().at(*recno) : std::nullopt;
    }
    /// Product 2, with lists 1 to 7 at 100, 90, 0, 70, 60, 80 and 110, all active, after \a changes.
    Row product(const QString& changes)
    {
        // Prices, active marks and offer dates are written afresh, so one case does not leak into
        // the next. Columns outside this statement do carry over: publico3 keeps its stored value,
        // and a porciva set by one call still holds in the next.
        fendro.execute(
            "UPDATE productos SET publico = 100, publico2 = 90, publico4 = 70, publico5 = 60, "
            "publico6 = 80, credito = 110, lactivo1 = 1, lactivo2 = 1, lactivo3 = 1, lactivo4 = 1, "
            "lactivo5 = 1, lactivo6 = 1, lactivo7 = 1, p6fini = '', p6ffin = '' WHERE nprod = 2");
        if (!changes.isEmpty())
            fendro.execute("UPDATE productos SET " + changes + " WHERE nprod = 2");
        return productWithId(fendro, 2).value();
    }

    Container& fendro = station.fendro();
    Table& sale = station.areas.use("cot1");
};

// The window closes the day before the tests' today, 15 March 2024.
const QString offerOver = "p6fini = '2024-03-01', p6ffin = '2024-03-14'";

TEST_F(Pricing, AKeyIsAnIdThenABarCodeThenAPartNumber)
{
    // Product 10 is already found under this number, so getting 10 and not 2 shows that a bar code
    // goes before a part number.
    fendro.execute("UPDATE productos SET numparte = '750123' WHERE nprod = 2");
    // Text and number forms of a key are equal, blanks around it are ignored, and the case of
    // letters counts. "0002" leads to product 10 because leading zeros keep it from being read as
    // id 2. A key of 500 digits simply finds nothing.
    const std::pair<Value, Value> cases[] = {
        {"2", 2},
        {" 7501000000036 ", 3},
        {"REF-600", 1},
        {"0002", 10},
        {"750123", 10},
        {750123, 10},
        {"ref-600", {}},
        {"REF", {}},
        {"2A", {}},
        {" ", {}},
        {"' OR 1=1 --", {}},
        {QString(500, '7'), {}},
    };
    for (const auto& [key, nprod] : cases) {
        const std::optional<Row> found = findProduct(fendro, key);
        EXPECT_EQ(found ? (*found)["nprod"] : Value(), nprod) << key.text().toStdString();
    }
}

TEST_F(Pricing, TheListFollowsTheStationTheCustomerAndTheOfferWindow)
{
    // An expected discount also stands for the expected offer mark. Without cfg_change the
    // customer's and preferred lists are ignored: the price is list 1, even when that is inactive,
    // and a running offer of 80 appears as 20 % off 100. A window without a start counts as
    // running, whatever its end.
    struct Case {
        bool cfg_change;
        int customerList;
        int preferred;
        QString changes;
        int amount;
        int porcdesc = 0;
    };
    // With cfg_change the customer's list decides, then the preferred one, and list 1 when the
    // number is not a list. If the chosen list has no usable price, the lists are tried from the
    // first: with list 3 empty and list 1 inactive the result is 90 from list 2, not 70 from the
    // preferred list 4. List 7 is no fallback, so the last case ends at 0 although its 110 is
    // active.
    const Case cases[] = {
        {false, 2, 4, "", 100, 20},
        {false, 0, 1, "p6fini = '2024-03-15', p6ffin = '2024-03-15'", 100, 20},
        {false, 0, 1, "p6ffin = '2020-01-01'", 100, 20},
        {false, 0, 1, "p6fini = '2024-03-16', p6ffin = '2024-03-20'", 100},
        {false, 0, 1, offerOver + ", lactivo1 = 0", 100},
        {false, 0, 1, "publico = 0", 0},
        {true, 2, 4, "", 90},
        {true, 7, 4, "", 110},
        {true, 0, 4, "", 70},
        {true, 0, 9, "", 100},
        {true, 3, 4, "lactivo1 = 0", 90},
        {true, 6, 4, "", 100, 20},
        {true, 6, 4, offerOver + ", lactivo1 = 0", 90},
        {true, 3, 1, offerOver + ", lactivo1 = 0, lactivo2 = 0, lactivo4 = 0, lactivo5 = 0", 0},
    };
    for (const Case& given : cases) {
        // The difference of addresses is the case's index, which works because the loop variable
        // is a reference into the array.
        SCOPED_TRACE(&given - cases);
        const Settings settings{.cfg_change = given.cfg_change, .cfg_precioprefe = given.preferred};
        const Price price = choosePrice(product(given.changes), settings, given.customerList, clock.today());
        EXPECT_EQ(std::tuple(price.amount, price.porcdesc, price.oferta),
                  std::tuple(Decimal(given.amount), Decimal(given.porcdesc), given.porcdesc != 0));
    }
}

TEST_F(Pricing, ALineHoldsTheExactAmountsInTheSalesCurrencyWithTheBranchsTax)
{
    const auto amounts = [](const std::optional<Row>& line) {
        QStringList texts;
        for (const char* field :
             {"cantprod", "precpublico", "descto", "totalprod", "ivaprod", "costotmp", "pendientes"})
            texts.append(line.value()[field].text());
        return texts.join(' ');
    };
    // 2 × 116 is 232; 20 % off takes 46.4 and leaves 185.6, of which 185.6 - 185.6 / 1.16 = 25.6
    // is tax. The next two products are stored with a quantity of 1 although 5 were asked for.
    EXPECT_EQ(amounts(add("3", 2)), "2 116 46.4 185.6 25.6 58 2");
    EXPECT_EQ(amounts(add("4", 5)), "1 34 0 34 0 16.5 1");
    EXPECT_EQ(amounts(add("5", 5)), "1 749.000052 0 749.000052 103.310352 410 1");
    EXPECT_EQ(amounts(add("6")), "1 214.6 0 214.6 29.6 74 1");
    EXPECT_EQ(amounts(add("7", 2)), "2 34.999984 0 69.999968 9.655168 0 0");
    EXPECT_EQ(amounts(add("2", 0)), "0 14 0 0 0 0 0");
    EXPECT_EQ(amounts(add("2")), "1 14 0 14 0 8.2 1");
    // True while the line of product 4 has no lot, and false once it has one.
    EXPECT_TRUE(checalotes(fendro, 77));
    EXPECT_TRUE(existepartida(fendro, 77, 5));
    EXPECT_FALSE(existepartida(fendro, 77, 4));
    fendro.execute("UPDATE datcot1 SET lote = 'L1' WHERE claveprod = 4");
    EXPECT_FALSE(checalotes(fendro, 77));

    station.user.sys_sucursal = 3;
    // Product 2 has no tax at 14, but this branch puts 8 % on it: 14 × 1.08 = 15.12, with 1.12 of
    // tax.
    EXPECT_EQ(amounts(add("2")), "1 15.12 0 15.12 1.12 8.2 1");
    sale.replace({{"nmoneda", 2}, {"valor_mc", 18.5_dec}});
    // In this currency one piece costs 21.6 / 18.5 = 1.1675..., without end. The total has to come
    // out as 37 × 21.6 / 18.5 = 43.2 exactly, which a shortened price would miss.
    EXPECT_EQ(add("1", 37).value()["totalprod"], 43.2_dec) << "a price that never ends was cut";
}

TEST_F(Pricing, TotalsAreRoundedOnceAndHalfAwayFromZero)
{
    // One piece is 1.005. One gives 1.01, two give 2.01 and not twice 1.01, and after taking three
    // away -1.005 becomes -1.01.
    add("10");
    EXPECT_EQ(sale.get("total"), 1.01_dec);
    add("10");
    EXPECT_EQ(sale.get("total"), 2.01_dec);
    add("10", -3);
    EXPECT_EQ(sale.get("total"), -1.01_dec);
    add("5");
    // The exact total, 749.000052 - 1.005, rounds to 748 and the tax to 103.31. The net amount
    // rounded by itself would be 644.68 and leave the three figures a cent apart.
    EXPECT_THAT((Values{sale.get("subtotal"), sale.get("iva"), sale.get("total")}),
                ElementsAre(644.69_dec, 103.31_dec, 748))
        << "the subtotal is what the total holds besides the tax";
}

TEST_F(Pricing, WhatCannotBePricedOrIsNoLongerSoldIsRefused)
{
    prompter.expect("El articulo:Piñata descontinuada esta marcado");
    EXPECT_FALSE(add("8"));
    // Product 6 can be priced as long as this exchange rate exists; without it the item is refused
    // rather than sold at an unconverted price.
    fendro.execute("DELETE FROM tcambio WHERE nmoneda = 2");
    for (const char* key : {"9", "6"}) {
        prompter.expect("no tiene asignado un precio");
        EXPECT_FALSE(add(key));
    }
    sale.set("valor_mc", 0);
    prompter.expect("no tiene asignado un precio");
    EXPECT_FALSE(add("1"));
    // None of the refusals may leave a line behind.
    EXPECT_EQ(fendro.scalar("SELECT count(*) FROM datcot1"), 0);
}

TEST_F(Pricing, TheMenuAndTheLookupsShowUsablePricesWithTheProductsTax)
{
    const QString running =
        "porciva = 16, lactivo4 = 0, lactivo5 = '', p6fini = '2024-03-01', p6ffin = '2024-03-15'";
    // The second argument multiplies the price, and tax is added: 10 × 100 × 1.16 = 1160. List 3
    // has no price, and lists 4 and 5 are inactive, whether marked 0 or left empty.
    EXPECT_THAT(priceMenuEntries(product(running), 10, clock.today()),
                ElementsAre("&1.- $1160.00", "&2.- $1044.00", "&6.- $928.00", "&Crédito.- $1276.00"));
    EXPECT_EQ(EstaEnOferta(fendro, clock, 2, false), 92.8_dec);
    // Without offer dates the menu omits list 6, while choosePrice treats the same product as on
    // offer.
    EXPECT_THAT(priceMenuEntries(product(""), 1, clock.today()).filter("6.-"), IsEmpty());
    product(offerOver);
    EXPECT_EQ(EstaEnOferta(fendro, clock, 2, true), 0);
    // Zero stands for an offer that is over as well as for a product that does not exist.
    EXPECT_EQ(EstaEnOferta(fendro, clock, 404, true), 0);

    EXPECT_THAT((QStringList{Precio(" 3 "), Precio("6"), Precio("7"), Precio("8"), Precio({})}),
                ElementsAre("Precio 3", "P. Oferta", "P. Crédito", "-----------", "-----------"));
    EXPECT_THAT((Values{EsCampoNulo({}), EsCampoNulo(0)}), ElementsAre("", 0));
}

TEST_F(Pricing, ASearchMatchesTheBeginningInAnyCase)
{
    // The typed text has to match from the start unless it opens with %, and _ stands for exactly
    // one character, so "L_" fails where nothing follows the L. Accented capitals match their
    // small letters. Product 8 also begins with "Piñ" but is no longer current.
    const std::pair<const char*, const char*> cases[] = {
        {"PIÑ", "1"},
        {" %PIÑ ", "1 10"},
        {"PI_A G", "1"},
        {"_Á", "6"},
        {"%DE%S", "5"},
        {"%_ÑA", "1 9 10"},
        {"AGUA PURIFICADA 1.5 L_", ""},
        {"IÑA", ""},
        {"'", ""},
    };
    for (const auto& [typed, expected] : cases) {
        const RowReader found =
            RowReader(fendro, "productos").filteredBy(beginningWith("descrip", typed) && currentProducts());
        QStringList ids;
        for (const Row& row : found.read(Direction::Forward, nullptr, 20))
            ids.append(row["nprod"].text());
        EXPECT_EQ(ids.join(' '), expected) << typed;
    }
}

/// The record numbers forward, the last ones backward, and a count from the second row on.
QString rowsOf(const RowReader& reader)
{
    QStringList seen;
    const Rows rows = reader.read(Direction::Forward, nullptr, 10'000);
    for (const Row& row : rows)
        seen.append(QString::number(row.recno));
    seen.append("|");
    for (const Row& row : reader.read(Direction::Backward, nullptr, 30))
        seen.append(QString::number(row.recno));
    // An empty result has no first row to count from, and -1 marks that.
    seen.append(
        QString("| %1").arg(rows.empty() ? -1 : reader.count(Direction::Forward, &rows.front(), 400)));
    return seen.join(' ');
}

TEST_F(Pricing, ASearchInMemoryFindsWhatTheFilterFindsAlsoAfterChanges)
{
    // Adds 6,000 products, numbered 11 to 6010. Each multiple of 7 has "piña" in its name and each
    // multiple of 5 is not current, so the two conditions overlap in some rows.
    fendro.execute(R"(
        WITH RECURSIVE n(i) AS (SELECT 11 UNION ALL SELECT i + 1 FROM n WHERE i < 6010)
        INSERT INTO productos (nprod, descrip, lvigente)
        SELECT i, 'Caja ' || i || iif(i % 7 = 0, ' piña', ''), i % 5 > 0 FROM n)");
    // A second connection to the same file makes changes that the first one does not carry out
    // itself.
    Container otherStation(fendro.path(), fendroSchema());
    // The changes add up: each is made on top of the ones before it.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"none", [] {}},
        {"renamed here",
         [&] { fendro.execute("UPDATE productos SET descrip = 'Caja 12 piña' WHERE nprod = 3"); }},
        {"added elsewhere",
         [&] {
             otherStation.execute("INSERT INTO productos (descrip, lvigente) VALUES ('Caja 5999 piña', 1)");
         }},
        {"withdrawn elsewhere",
         [&] { otherStation.execute("UPDATE productos SET lvigente = 0 WHERE nprod < 200"); }},
        {"removed elsewhere", [&] { otherStation.execute("DELETE FROM productos WHERE nprod > 5990"); }},
    };
    const char* const searches[] = {"%",  "CAJA 1", "%PIÑA", "%4%9",       "CAJA 5999",
                                    "_A", "c%12 p", "%X",    "' OR 1=1 --"};

    RowReader products(fendro, "productos");
    // Built once before the changes and used throughout, so it has to notice by itself that its
    // texts are out of date.
    SearchedTexts texts(fendro, "productos", "descrip", currentProducts());
    for (const auto& [change, make] : changes) {
        // These filters are made before the change and read after it, next to fresh ones; both
        // must give the current rows.
        std::vector<Filter> before;
        for (const char* typed : searches)
            before.push_back(beginningWith(texts, typed));
        make();
        for (size_t index = 0; index < std::size(searches); ++index) {
            const QString expected =
                rowsOf(products.filteredBy(beginningWith("descrip", searches[index]) && currentProducts()));
            EXPECT_EQ(rowsOf(products.filteredBy(before[index])), expected)
                << change << ": " << searches[index];
            EXPECT_EQ(rowsOf(products.filteredBy(beginningWith(texts, searches[index]))), expected)
                << change << ": " << searches[index];
        }
    }

    // Product 5989 survives the withdrawal and the removal above, and is a current one.
    const RowReader found = products.filteredBy(beginningWith(texts, "%5989"));
    // Measuring starts after the filter is made, so the steps counted are those of the read. Fewer
    // than 1000 leave no room for a walk through the thousands of rows.
    const SqlEffort effort(fendro);
    EXPECT_EQ(found.read(Direction::Forward, nullptr, 23).size(), 1);
    EXPECT_LT(effort.steps(), 1000);
}

TEST_F(Pricing, TheNarrowerChoiceTriesOneListOnly)
{
    constexpr const char* outside = "p6fini = '2020-01-01', p6ffin = '2020-01-31'";
    // The price is doubled by the 2 passed below, so list 2 gives 2 × 90 = 180. A list without a
    // price clears the discount and offer mark but leaves the price alone and asks to search on.
    // Outside its window list 6 falls back to list 1 at 200, without discount, and an offer mark
    // set earlier remains.
    const struct {
        const char* changes;
        int customerList;
        int preferredList;
        bool offerBefore;
        const char* written; ///< Price, discount, offer mark and whether to search on.
    } cases[] = {
        {"", 2, 4, false, "180 0 0 0"},     {"", 0, 7, false, "220 0 0 0"},
        {"", 3, 1, false, "9 0 0 1"}, // a list without a price
        {"", 0, 0, true, "9 7 1 1"},  // no list at all
        {"", 6, 1, false, "200 20 1 0"},    {outside, 6, 2, false, "200 0 0 0"},
        {outside, 6, 2, true, "200 0 1 0"}, {"publico = 0", 6, 2, false, "0 0 0 0"},
    };
    for (const auto& [changes, customerList, preferredList, offerBefore, written] : cases) {
        // The starting values 9 and 7 occur in none of the lists, so they reveal which fields were
        // left untouched.
        NarrowerChoice chosen{.nelprecio = 9, .loferta = offerBefore, .npordescuentop = 7};
        ayuda(product(changes), customerList, preferredList, 2, clock.today(), chosen);
        EXPECT_EQ(QString("%1 %2 %3 %4")
                      .arg(chosen.nelprecio.toString(), chosen.npordescuentop.toString())
                      .arg(chosen.loferta)
                      .arg(chosen.lbuscarop),
                  written)
            << changes << ", list " << customerList;
    }
}

} // namespace
} // namespace dolvex
