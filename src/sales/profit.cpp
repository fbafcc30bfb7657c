/*
 * Works out what a sale earns from its lines in `datcot1` and stores it in its header in `cot1`.
 * calcula() does this for one sale while it completes the deliveries, and CalculaUtilidad() goes
 * over the stored sales in batches. Both gather a Sums line by line through add(), and take the
 * commission off the gross profit. calculaiva() rewrites the tax of the lines. It and calcula()
 * call updateTotals() inside their own transaction, so that lines and header are committed
 * together. CostoPromedio() is plain arithmetic and touches no table.
 */
#include "sales/profit.h"

#include "base/text.h"
#include "platform/tables/transaction.h"
#include "sales/catalogue.h"
#include "sales/sale_header.h"
#include "sales/sale_line.h"

namespace dolvex {
namespace {

// A line of the charge or discount group counts twice: in `cargo` or `descuento`, and again in
// `amounts`.
struct Sums {
    Decimal cargo;
    Decimal descuento;
    Decimal amounts; ///< Without tax.
    Decimal costos;
};

Rows linesOf(Container& fendro, qint64 numcot1)
{
    return fendro.query("SELECT * FROM datcot1 WHERE numcot1 = ? ORDER BY recno", {numcot1});
}

void deliver(Container& fendro, const Row& line, const Value& factura)
{
    const Decimal quantity = line["cantprod"].decimal();
    const Decimal before = line["entregados"].decimal();
    const bool isService = isSet(line["servicio"]);
    // A line that has an invoice already keeps it. `aentregar` is cleared by the statement that
    // adds it to `entregados`, so a second run of calcula() does not deliver the same pieces
    // again.
    fendro.execute(
        "UPDATE datcot1 SET factura = ?, pendientes = ?, entregados = ?, aentregar = 0 WHERE recno = ?",
        {isBlank(line["factura"].text()) ? factura : line["factura"], isService ? 0 : quantity - before,
         isService ? quantity : before + line["aentregar"].decimal(), line["recno"]});
}

/// `puprod` times the quantity. The till's own lines have no `puprod`, and give their total without tax.
Decimal amountWithoutTax(const Row& line)
{
    if (!line["puprod"].isEmpty())
        return line["puprod"].decimal() * line["cantprod"].decimal();
    // Not the total less `ivaprod`, which calculaiva() may have cleared.
    return withoutTax(line, "totalprod");
}

void add(Sums& sums, const Row& line, bool averageCosts)
{
    const Decimal amount = amountWithoutTax(line);
    if (line["grupo"].text().startsWith("ZZZZY-CARGO"))
        sums.cargo += amount;
    if (line["grupo"].text().startsWith("ZZZZZ-DESCUENTO"))
        sums.descuento += amount;
    sums.amounts += amount;

    // An average of 0 or less counts as none, and the line falls back on `costo`.
    const bool byAverage = averageCosts && line["costoprom"].decimal() > 0;
    sums.costos += line[byAverage ? "costoprom" : "costo"].decimal() * line["cantprod"].decimal();
}

Decimal commission(const Settings& settings, const Row& sale, const Decimal& utilbruta,
                   const Decimal& subtotal)
{
    // With a gross profit of 400, a subtotal of 1000 and a `porccom` of 5, the commission is 20 on
    // the one base and 50 on the other.
    const Decimal& base = settings.cfg_tipocomision == "UTILIDAD BRUTA" ? utilbruta : subtotal;
    return base.percent(sale["porccom"].decimal());
}

void recomputeProfit(Container& fendro, const Settings& settings, const Row& sale)
{
    const Rows lines = linesOf(fendro, sale["numcot1"].integer());
    // A header without lines keeps the figures it has, rather than getting zeros.
    if (lines.empty())
        return;
    Sums sums;
    for (const Row& line : lines)
        add(sums, line, false);
    // Charges and discounts are part of `amounts`, so they are taken out here. With amounts of
    // 110, of which 10 is a charge, and costs of 60, the profit is 40, where calcula() gets 50.
    const Decimal utilbruta = sums.amounts - sums.descuento - sums.cargo - sums.costos;
    const Decimal comision = commission(settings, sale, utilbruta, sale["subtotal"].decimal());
    fendro.execute(
        "UPDATE cot1 SET cargo = ?, descuento = ?, costos = ?, utilbruta = ?, comision = ?, "
        "utilidad = ? WHERE recno = ?",
        {sums.cargo, sums.descuento, sums.costos, utilbruta, comision, utilbruta - comision, sale["recno"]});
}

} // namespace

Decimal CostoPromedio(const Decimal& ex, const Decimal& cp, const Decimal& cant, const Decimal& cm,
                      bool lentrada)
{
    const Decimal moved = lentrada ? cant : -cant;
    // The second test also keeps the division below from a divisor of 0.
    if (cp.isZero() || (ex + moved).isZero())
        return cm;
    // 10 in stock at 5 and 10 more at 7 give (50 + 70) / 20 = 6.
    const Decimal average = (ex * cp + moved * cm) / (ex + moved);
    // Stock below zero can turn the average negative: -2 at 10 and 3 in at 4 give (-20 + 12) / 1 =
    // -8, and the answer is then 4.
    return average > 0 ? average : cm;
}

bool calcula(Station& station, qint64 numcot1)
{
    station.prompter.notice("Calculando la comisión...");
    Container& fendro = station.fendro();
    Transaction transaction(fendro);
    for (const Row& sale : fendro.query("SELECT factura, porccom FROM cot1 WHERE numcot1 = ?", {numcot1})) {
        Sums sums;
        for (const Row& line : linesOf(fendro, numcot1)) {
            deliver(fendro, line, sale["factura"]);
            add(sums, line, station.settings.cfg_lcostoprom);
        }
        // The subtotal is the header's, the total less the tax, as everywhere else: not the sum of the net
        // amounts, which can differ from it by a cent.
        updateTotals(fendro, station.settings, numcot1);
        // Read only after updateTotals(), which may just have changed it, because the commission
        // can be based on it.
        const Decimal subtotal =
            fendro.scalar("SELECT subtotal FROM cot1 WHERE numcot1 = ?", {numcot1}).decimal();
        const Decimal utilbruta = sums.amounts - sums.costos;
        const Decimal comision = commission(station.settings, sale, utilbruta, subtotal);
        fendro.execute(
            "UPDATE cot1 SET cargo = ?, descuento = ?, costos = ?, utilbruta = ?, comision = ?, "
            "utilidad = ? WHERE numcot1 = ?",
            {sums.cargo, sums.descuento, sums.costos, utilbruta, comision, utilbruta - comision, numcot1});
    }
    transaction.commit();
    return true;
}

void CalculaUtilidad(Station& station)
{
    // One commit for each sale would take hours, and one for all would keep the other stations waiting.
    constexpr size_t salesPerCommit = 200;

    station.areas.use("datcot1");
    station.areas.select("cot1").setOrder("cotserv1");
    while (station.prompter.cancelRequested()) {
    } // typed ahead, and so not meant for this run

    Container& fendro = station.fendro();
    const Rows sales =
        fendro.query("SELECT recno, numcot1, porccom, subtotal FROM cot1 ORDER BY numcot1, recno");
    bool stopped = false;
    // 450 sales take three commits: after 200, 400 and 450. When Esc stops the run, the sales
    // already done in the open batch are still committed.
    for (size_t next = 0; next < sales.size() && !stopped;) {
        Transaction transaction(fendro);
        for (const size_t end = std::min(next + salesPerCommit, sales.size()); next < end && !stopped;
             ++next) {
            stopped = station.prompter.cancelRequested();
            if (!stopped)
                recomputeProfit(fendro, station.settings, sales[next]);
        }
        transaction.commit();
    }
}

void calculaiva(Container& fendro, const Settings& settings, qint64 numcot1, bool lCalculaIva)
{
    Transaction transaction(fendro);
    // The update is test and mark in one: when it changes no row, the lines and totals are left
    // alone.
    if (fendro.execute("UPDATE cot1 SET lcalciva = ?1 WHERE numcot1 = ?2 AND lcalciva <> ?1",
                       {lCalculaIva, numcot1})
        == 0)
        return;
    for (const Row& line : linesOf(fendro, numcot1)) {
        const Decimal tax = lCalculaIva ? amountWithoutTax(line).percent(line["porciva"].decimal()) : 0;
        fendro.execute("UPDATE datcot1 SET ivaprod = ? WHERE recno = ?", {tax, line["recno"]});
    }
    // Without its tax, a line of 116 with 16 inside keeps the total at 116 and lifts the subtotal
    // from 100 to 116. A line of 100 with 16 on top brings the total down from 116 to 100.
    updateTotals(fendro, settings, numcot1);
    transaction.commit();
}

} // namespace dolvex
