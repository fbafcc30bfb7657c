/*
 * Derives the state of a sale from the flags in its header, and counts, lists and deletes sales by
 * those same flags.
 */
#include "sales/sale_states.h"

namespace dolvex {
namespace {

/// Word for word the condition of the index pending_sales, or SQLite would not use it.
const QString pendingSales = "FROM cot1 WHERE lcerrada AND NOT lcloud";

} // namespace

SaleState stateOf(const Row& sale)
{
    // `lcloud` counts only once the sale is closed, and `lcerrar` only until then.
    if (sale["lcerrada"].logical())
        return sale["lcloud"].logical() ? SaleState::Uploaded : SaleState::Pending;
    return sale["lcerrar"].logical() ? SaleState::SplitAccepted : SaleState::Open;
}

qint64 shownNumber(const Row& sale)
{
    return sale[sale["ncot1"].integer() > 0 ? "ncot1" : "numcot1"].integer();
}

qint64 countPendingSales(Container& fendro)
{
    return fendro.scalar("SELECT count(*) " + pendingSales).integer();
}

std::vector<qint64> salesToUpload(Container& fendro)
{
    // Pending sales with a total of 0 are counted by countPendingSales() but not listed here.
    std::vector<qint64> numbers;
    for (const Row& sale : fendro.query("SELECT numcot1 " + pendingSales + " AND total > 0 ORDER BY numcot1"))
        numbers.push_back(sale["numcot1"].integer());
    return numbers;
}

int deleteFinishedSales(Container& fendro)
{
    return fendro.execute("DELETE FROM cot1 WHERE lcloud OR total = 0");
}

} // namespace dolvex
