/*
 * Adds a product to a sale as a line of `datcot1` and brings the sale's totals up to date. addItem
 * chooses among the price lists and offers, while addOlderItem takes the product's `publico` price
 * and marks the line lsiniva. Both convert amounts with conversion(), fill a SaleLine and hand it
 * to store(), and both answer the new line's recno, or nothing when the product is unknown or
 * refused. The queries at the end look for missing serials, missing lots and repeated serialised
 * products.
 */
#include "sales/capture.h"

#include "platform/tables/transaction.h"
#include "sales/catalogue.h"
#include "sales/price_lists.h"
#include "sales/sale_header.h"
#include "sales/sale_line.h"

namespace dolvex {
namespace {

// Ends in AND, so each user has to append a condition. The sale's number is the first parameter,
// and service lines are left out.
const QString goodsOfSale = "SELECT 1 FROM datcot1 WHERE numcot1 = ? AND trim(servicio) <> '1' AND ";

/// A branch on the border has a rate of its own.
Decimal taxRate(Station& station, const Row& product)
{
    const std::optional<qint64>& nsucursal = station.user.sys_sucursal;
    const std::optional<Row> branch = nsucursal ? branchWithId(station.fendro(), *nsucursal) : std::nullopt;
    const Decimal ownRate = branch ? (*branch)["imp1xsuc"].decimal() : Decimal();
    // No branch for the user, an unknown branch and a branch rate of 0 all lead to the product's
    // rate. A branch rate of 8 wins over a product rate of 16.
    return ownRate > 0 ? ownRate : product["porciva"].decimal();
}

constexpr char noPrice[] =
    " no tiene asignado un precio de venta. Consulte con el Administrador del Sistema.";

void refuse(Station& station, const Row& product, const char* reason)
{
    station.prompter.tell("El articulo:" + product["descrip"].text().trimmed() + reason, pointOfSale);
}

/// Null when the product can be sold.
const char* refusalOf(const Row& product, const Decimal& price)
{
    // The price arrives here already converted, so a conversion factor of 0 is also reported as a
    // missing price.
    if (price <= 0)
        return noPrice;
    if (product["lvigente"] == 0)
        return " esta marcado en la lista de precios como NO vigente. Consulte con el Administrador del Sistema.";
    return nullptr;
}

// Costs are kept in the product's currency, so the factor brings them into the sale's.
SaleLine lineOf(const Row& product, const Decimal& factor, const Decimal& quantity)
{
    SaleLine line{.costo = product["costo"].decimal() * factor,
                  .costoprom = product["costoprom"].decimal() * factor,
                  .isService = product["servicio"].integer() >= 1};
    setQuantity(line, quantity);
    return line;
}

SaleLine pricedLine(const Row& product, const Price& price, const Decimal& factor, const Decimal& porciva,
                    const Decimal& quantity)
{
    // A product with serials or lots gets one piece per line, whatever quantity was asked for: 5
    // pieces become a line of 1.
    const bool isSingle = product["seriado"] == 1 || isSet(product["llote"]);
    SaleLine line = lineOf(product, factor, isSingle ? 1 : quantity);
    line.precpublico = withTax(price.amount * factor, porciva);
    line.porciva = porciva;
    // An "offer" above the normal price is not one: the line is at list 1, and no later edit may raise it.
    line.porcdesc = std::max(price.porcdesc, Decimal());
    // Comes last because price, rate and discount have to be in place before the amounts are
    // worked out.
    recompute(line);
    return line;
}

const char* flag(bool set)
{
    return set ? "1" : "0";
}

Assignments describing(const Row& product)
{
    return {
        {"claveprod", product["nprod"]},
        {"descprod", product["descrip"]},
        {"codigo", product["numparte"]},
        {"ngrupo", product["ngrupo"]},
        {"nmarca", product["nmarca"]},
        {"grupo", product["grupo"]},
        {"marca", product["marca"]},
        {"unidad", product["nunidad"]},
        {"seriado", flag(product["seriado"].integer() >= 1)},
        {"servicio", flag(product["servicio"].integer() >= 1)},
    };
}

// With \a kept the new line's amounts are passed on to it; without it the totals are updated from
// the sale's number alone.
qint64 store(Station& station, const Row& sale, const Row& product, const SaleLine& line, Assignments values,
             KeptTotals* kept)
{
    const qint64 numcot1 = sale["numcot1"].integer();
    values.insert(values.end(), {{"numcot1", numcot1}, {"lsiniva", line.lsiniva}});
    std::ranges::move(line.amounts(), std::back_inserter(values));
    std::ranges::move(describing(product), std::back_inserter(values));

    Container& fendro = station.fendro();
    // The line and the totals share one transaction, so a line is not committed without its
    // totals.
    Transaction transaction(fendro);
    const qint64 recno = fendro.insert("datcot1", values);
    if (kept) {
        // The third amount is the tax again for a line marked lsiniva, and zero for the others.
        kept->takeNewLine(fendro, station.settings, numcot1, recno,
                          {line.totalprod, line.ivaprod, line.lsiniva ? line.ivaprod : Decimal(), Decimal()});
    } else {
        updateTotals(fendro, station.settings, numcot1);
    }
    transaction.commit();
    // Sounds after the commit, so the beep means that the line is stored.
    station.prompter.beep();
    return recno;
}

} // namespace

// The factor from the product's currency to the sale's: a product rate of 18 and a `valor_mc` of 1
// give 18, while a rate of 1 and a `valor_mc` of 20 give 0.05. \a unknownRate stands in when the
// product's currency has no rate.
Decimal conversion(Container& fendro, const Row& product, const Row& sale, const Decimal& unknownRate)
{
    const Decimal valor_mc = sale["valor_mc"].decimal();
    // Avoids a division by zero. The 0 makes both ways of adding an item refuse the product, even
    // when the currencies are the same.
    if (valor_mc <= 0)
        return 0;
    // The same currency gives exactly 1, even if today's rate differs from the one kept in the
    // sale.
    if (product["nmoneda"] == sale["nmoneda"])
        return 1;
    return exchangeRate(fendro, product["nmoneda"].integer()).value_or(unknownRate) / valor_mc;
}

std::optional<qint64> addItem(Station& station, const Row& sale, const Value& key, const Decimal& quantity,
                              KeptTotals* kept)
{
    Container& fendro = station.fendro();
    const std::optional<Row> product = findProduct(fendro, key);
    if (!product)
        return std::nullopt;

    const Decimal factor = conversion(fendro, *product, sale);
    const int customerList = tipoprecio(fendro, sale["ncliente"].integer());
    const Price price = choosePrice(*product, station.settings, customerList, station.clock.today());
    // The converted price is what is tested, since that is what the line would be charged at.
    if (const char* refusal = refusalOf(*product, price.amount * factor)) {
        refuse(station, *product, refusal);
        return std::nullopt;
    }

    return store(station, sale, *product,
                 pricedLine(*product, price, factor, taxRate(station, *product), quantity),
                 {{"oferta", price.oferta}, {"llote", flag(isSet((*product)["llote"]))}}, kept);
}

std::optional<qint64> addOlderItem(Station& station, const Row& sale, const Value& key,
                                   const Decimal& quantity, KeptTotals* kept)
{
    Container& fendro = station.fendro();
    const std::optional<Row> product = findProductByLeadingNumber(fendro, key);
    if (!product)
        return std::nullopt;
    // Finds only lines marked as serialised, so other goods may be added to the sale repeatedly.
    if (existepartida(fendro, sale["numcot1"].integer(), (*product)["nprod"].integer())) {
        station.prompter.tell(
            "No se pueden duplicar partidas de artículos serializados.   Por favor, aumente la "
            "cantidad del artículo.",
            "Artículo serializado", Icon::Information);
        return std::nullopt;
    }

    // Without a rate the line would be given away.
    const Decimal factor = conversion(fendro, *product, sale);
    if (factor <= 0) {
        refuse(station, *product, noPrice);
        return std::nullopt;
    }

    // The quantity is taken as asked, also for serialised goods; raising it is what the message
    // above tells the user to do.
    SaleLine line = lineOf(*product, factor, quantity);
    line.precpublico = (*product)["publico"].decimal() * factor;
    line.porciva = (*product)["porciva"].decimal();
    line.lsiniva = true;
    recompute(line);
    return store(station, sale, *product, line, {}, kept);
}

// True means that something is missing: at least one serialised product in the sale has no series
// yet.
bool checaseries(Container& fendro, qint64 numcot1)
{
    return !fendro.query(goodsOfSale + "trim(seriado) = '1' AND trim(series) = ''", {numcot1}).empty();
}

// True when a product that goes by lots has none written on its line.
bool checalotes(Container& fendro, qint64 numcot1)
{
    return !fendro.query(goodsOfSale + "trim(llote) = '1' AND trim(lote) = ''", {numcot1}).empty();
}

bool existepartida(Container& fendro, qint64 numcot1, qint64 nCveProd)
{
    return !fendro.query(goodsOfSale + "trim(seriado) = '1' AND claveprod = ?", {numcot1, nCveProd}).empty();
}

} // namespace dolvex
