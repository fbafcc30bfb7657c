/*
 * Keeps the split of a sale's total over the payment forms in `frm_pgo2`. prepareSplit() creates
 * it through actualizafrmpago() and uses splitObjection() to see whether it still fits, while
 * cashShare() reads from it what is left for cash.
 */
#include "sales/split.h"

namespace dolvex {
namespace {

bool hasRows(Container& fendro, const QString& table, qint64 numcot1)
{
    // The table name becomes part of the SQL text, so it must be a fixed name from the code.
    return !fendro.query("SELECT 1 FROM " + table + " WHERE numcot1 = ? LIMIT 1", {numcot1}).empty();
}

} // namespace

bool hasPayments(Container& fendro, qint64 numcot1)
{
    return hasRows(fendro, "cxc", numcot1);
}

bool actualizafrmpago(Station& station, qint64 nVenta, const Decimal& ntotal)
{
    // NOT EXISTS leaves an existing split as it is, so a repeated call inserts nothing and answers
    // false.
    return station.fendro().execute(R"(
        INSERT INTO frm_pgo2 (numcot1, nfp, formas, importe)
        SELECT ?1, nfp, form_pago, iif(nfp = ?2, ?3, 0) FROM forms_pago
        WHERE NOT EXISTS (SELECT 1 FROM frm_pgo2 WHERE numcot1 = ?1) ORDER BY recno)",
                                    {nVenta, station.settings.cfg_formadepago, ntotal})
           > 0;
}

bool prepareSplit(Station& station, qint64 numcot1, const Decimal& total)
{
    Container& fendro = station.fendro();
    // Payment rows are looked for first, so that a closed sale never gets a new split.
    if (hasPayments(fendro, numcot1)) {
        if (!hasRows(fendro, "frm_pgo2", numcot1))
            station.prompter.tell("No encontrado", {}, Icon::None);
        return false;
    }
    return actualizafrmpago(station, numcot1, total)
           || (hasRows(fendro, "frm_pgo2", numcot1) && splitObjection(fendro, numcot1, total));
}

Decimal cashShare(Container& fendro, const Settings& settings, qint64 numcot1, const Decimal& total)
{
    const Row others =
        fendro
            .query("SELECT decimal_sum(importe) AS sum FROM frm_pgo2 WHERE numcot1 = ? AND nfp <> ?",
                   {numcot1, settings.cfg_formadepago})
            .front();
    // Of a total of 116 with 50 on another form, 66 is left.
    return total - others["sum"].decimal();
}

std::optional<QString> splitObjection(Container& fendro, qint64 numcot1, const Decimal& total)
{
    const Row split =
        fendro
            .query(
                "SELECT decimal_sum(importe) AS sum, min(importe) AS least FROM frm_pgo2 WHERE numcot1 = ?",
                {numcot1})
            .front();
    // Both sides are rounded, so fractions of a cent raise no objection.
    if (split["sum"].decimal().rounded(2) != total.rounded(2))
        return splitDoesNotAddUp;
    // Only the amounts above 0 become payments, and those alone would come to more than the total.
    if (split["least"].decimal() < 0 && total >= 0)
        return negativeAmount;
    return std::nullopt;
}

} // namespace dolvex
