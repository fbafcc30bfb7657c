/*
 * Builds the header fields of a sale and keeps its totals in step with its lines. newSale(),
 * currencyFields() and customerFields() write nothing themselves: they return assignments for the
 * caller to store. The totals are written here, through storeTotals(), whether the sums come from
 * the lines by updateTotals() or from the running sums of KeptTotals. isLockedFor() tells from the
 * sale's state whether a user may still change it.
 */
#include "sales/sale_header.h"

#include "base/dates.h"
#include "sales/catalogue.h"
#include "sales/sale_states.h"
#include "sales/split.h"

namespace dolvex {
namespace {

// newSale() starts with these fields and customerFields() returns the same three, so a customer
// chosen later replaces the general public completely.
Assignments generalPublic()
{
    return {{"ncliente", 1}, {"numclien", ""}, {"empresa", "PUBLICO EN GENERAL"}};
}

} // namespace

Assignments newSale(Station& station, qint64 numcot1, Till till)
{
    // The clock is read once, so that date and time belong together even around midnight.
    const QDateTime now = station.clock.now();
    Assignments sale{
        {"numcot1", numcot1},
        {"fcot1", now.date()},
        {"hcotiza", timeText(now.time())},
        {"nrh", station.user.sys_nrh},
        {"srh", station.user.sys_nombre},
        {"nsucursal", station.user.sys_sucursal.value_or(0)},
        {"pedcancel", "0"},
        {"remcancel", "0"},
        {"faccancel", "0"},
    };
    if (till == Till::Current)
        sale.insert(sale.end(),
                    {{"nturno", station.settings.cfg_nturno}, {"turno", station.settings.cfg_turno}});
    std::ranges::move(generalPublic(), std::back_inserter(sale));
    return sale;
}

bool asksForCurrency(const Settings& settings)
{
    return settings.cfg_preguntarxmoneda && !settings.cfg_monedadef;
}

void chooseCurrency(Currency& currency, const Row& chosen, const Settings& settings)
{
    currency.glb_nmoneda = chosen["nmoneda"].integer();
    currency.glb_desc_m = chosen["desc_m"].text();
    currency.glb_valor_mc = chosen["valor_m"].decimal();
    // The base name and rate are refreshed only when the base currency itself is chosen. Any other
    // choice leaves them as they were, and currencyFields() stores them next to the chosen ones.
    const bool isBase = currency.glb_nmoneda == settings.cfg_nmoneda;
    currency.glb_lcon_m = isBase ? "0" : "1";
    if (isBase) {
        currency.glb_desc_mb = currency.glb_desc_m;
        currency.glb_valor_mb = currency.glb_valor_mc;
    }
}

Assignments currencyFields(const Currency& currency, const Settings& settings)
{
    const bool asked = asksForCurrency(settings);
    // When nobody is asked, the rate is 1 and the sale counts as being in the base currency. Its
    // `desc_m` is the base name if `cfg_preguntarxmoneda` is off, and stays without a name if that
    // is on but `cfg_monedadef` rules the question out.
    const QString unaskedName = settings.cfg_preguntarxmoneda ? QString() : currency.glb_desc_mb;
    return {
        {"nmoneda", currency.glb_nmoneda},
        {"desc_mb", currency.glb_desc_mb},
        {"valor_mb", currency.glb_valor_mb},
        {"desc_m", asked ? currency.glb_desc_m : unaskedName},
        {"valor_mc", asked ? currency.glb_valor_mc : Decimal(1)},
        {"lcon_m", asked ? currency.glb_lcon_m : "0"},
    };
}

Assignments customerFields(Station& station, const Value& customer)
{
    const std::optional<Row> found = customer.isNumber()
                                         ? customerWithId(station.fendro(), customer.integer())
                                         : customerWithKey(station.fendro(), customer.text());
    if (!found)
        return generalPublic();

    const Row& row = *found;
    if (row["lrestringe"].integer() <= 0)
        return {{"ncliente", row["ncliente"]}, {"numclien", row["numcliente"]}, {"empresa", row["empresa"]}};
    station.prompter.tell("El cliente:" + row["empresa"].text().trimmed()
                              + " tiene rstringidas las ventas. Consulte con el Administrador del Sistema.",
                          pointOfSale);
    return {};
}

namespace {

KeptTotals::Sums sumOfLines(Container& fendro, qint64 numcot1)
{
    // An aggregate without GROUP BY gives one row even for a sale without lines, so front() has a
    // row to return.
    const Row sums = fendro
                         .query("SELECT decimal_sum(totalprod) AS amounts, decimal_sum(ivaprod) AS iva, "
                                "decimal_sum(ivaprod) FILTER (WHERE lsiniva) AS ivaOnTop, "
                                "decimal_sum(suntuario) AS suntuario FROM datcot1 WHERE numcot1 = ?",
                                {numcot1})
                         .front();
    return {sums["amounts"].decimal(), sums["iva"].decimal(), sums["ivaOnTop"].decimal(),
            sums["suntuario"].decimal()};
}

void storeTotals(Container& fendro, const Settings& settings, qint64 numcot1, const KeptTotals::Sums& sums)
{
    // A line of 100 with 16 of tax on top gives a gross of 116; a line of 116 with the tax inside
    // adds nothing more. Both end as subtotal 100, tax 16 and total 116.
    const Decimal gross = sums.amounts + sums.ivaOnTop;
    const Decimal iva = sums.iva.rounded(2);
    const Decimal suntuario = sums.suntuario;
    const Decimal total = (gross + suntuario).rounded(2);
    Values totals{total - iva - suntuario, iva, suntuario, total};

    const Rows stored =
        fendro.query("SELECT subtotal, iva, suntuario, total, pago FROM cot1 WHERE numcot1 = ?", {numcot1});
    if (stored.empty())
        return;
    const Row& header = stored.front();
    // The comparison goes by position: the first four columns of the query must stay in the order
    // of `totals`, and `pago` must stay last, where it is left out.
    if (Values(header.values.begin(), header.values.end() - 1) == totals)
        return;
    // In one statement, so that no change is ever stored for another total.
    const Decimal pago = header["pago"].decimal();
    // A header whose tax changes but whose total does not keeps its stored change.
    const bool givesChange = pago > 0 && header["total"].decimal() != total;
    // With 200 received and a new total of 116, the change is 84. If another payment form covers
    // 50, cash has to cover 66 and the change is 134.
    if (givesChange)
        totals.emplace_back(pago - cashShare(fendro, settings, numcot1, total));
    // The values are bound in order, so the sale's number must come after the optional change.
    totals.emplace_back(numcot1);
    fendro.execute(
        QString("UPDATE cot1 SET subtotal = ?, iva = ?, suntuario = ?, total = ?%1 WHERE numcot1 = ?")
            .arg(givesChange ? ", cambio = ?" : ""),
        totals);
}

} // namespace

void updateTotals(Container& fendro, const Settings& settings, qint64 numcot1)
{
    storeTotals(fendro, settings, numcot1, sumOfLines(fendro, numcot1));
}

void KeptTotals::takeNewLine(Container& fendro, const Settings& settings, qint64 numcot1, qint64 recno,
                             const Sums& added)
{
    std::optional<Sums> sums;
    // The kept sums serve only for the same sale, and only if the mark shows that this line is all
    // that `datcot1` has gained. Otherwise the lines are summed again, which counts the new line
    // too, so `added` is not used then.
    if (m_kept && m_kept->numcot1 == numcot1 && fendro.hasOnlyInserted("datcot1", recno, m_kept->mark)) {
        const Sums& kept = m_kept->sums;
        sums = Sums{kept.amounts + added.amounts, kept.iva + added.iva, kept.ivaOnTop + added.ivaOnTop,
                    kept.suntuario + added.suntuario};
    }
    // If summing or storing throws, nothing stays kept, and the next call starts from the lines.
    m_kept.reset(); // until the totals are stored
    if (!sums)
        sums = sumOfLines(fendro, numcot1);
    storeTotals(fendro, settings, numcot1, *sums);
    m_kept = Kept{numcot1, *sums, fendro.rowsMark()};
}

bool isLockedFor(const User& user, const Row& sale, Till till)
{
    // The comparison relies on the order in which SaleState lists its values, from Open to
    // Uploaded.
    const SaleState firstLocked = till == Till::Current ? SaleState::SplitAccepted : SaleState::Pending;
    return user.sys_nivusuario > 1 && stateOf(sale) >= firstLocked;
}

} // namespace dolvex
