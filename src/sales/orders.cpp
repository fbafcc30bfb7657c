/*
 * Answers questions about a sale's lines and turns the sale into an order. assignOrder works out
 * delivered and pending quantities line by line, then puts the order number and date in the sale's
 * row; the date also marks the job as done, so a later call returns at once.
 */
#include "sales/orders.h"

#include "library/counters.h"
#include "platform/tables/transaction.h"
#include "sales/catalogue.h"

namespace dolvex {

bool hasMixedTaxRates(Container& fendro, qint64 numcot1)
{
    // A sale without lines gives no rows and counts as not mixed.
    return fendro.query("SELECT DISTINCT porciva FROM datcot1 WHERE numcot1 = ?", {numcot1}).size() > 1;
}

bool hasLines(Container& fendro, qint64 numcot1)
{
    return !fendro.query("SELECT 1 FROM datcot1 WHERE numcot1 = ? LIMIT 1", {numcot1}).empty();
}

void assignOrder(Station& station, Table& sales)
{
    if (!sales.get("pedfecha").isEmpty())
        return;
    Container& fendro = station.fendro();
    Transaction transaction(fendro);
    const qint64 numcot1 = sales.get("numcot1").integer();
    // Nothing is delivered from this station's stock, so a service is all delivered and goods all pending.
    for (const Row& line : fendro.query(
             "SELECT recno, cantprod, entregados, servicio FROM datcot1 WHERE numcot1 = ?", {numcot1})) {
        const Decimal quantity = line["cantprod"].decimal();
        const bool isService = isSet(line["servicio"]);
        // Of 5 goods with entregados 2, 3 stay pending; a service of 5 gets 5 delivered and 0
        // pending.
        const Decimal delivered = isService ? quantity : line["entregados"].decimal();
        fendro.execute("UPDATE datcot1 SET entregados = ?, pendientes = ? WHERE recno = ?",
                       {delivered, quantity - delivered, line["recno"]});
    }
    sales.replace({{"numpedido", FConsecCatalogo(sales, "numpedido", "cotserv6")},
                   {"pedfecha", station.clock.now().date()}});
    sales.commit();
    transaction.commit();
}

} // namespace dolvex
