/*
 * Books a credit note for goods returned from a sale. The sale is found first, then the warehouse
 * receipts that carry the return's two numbers; these are priced once, and the same figures feed
 * both the lines and the totals. Header and lines go into `notacred` and `datncred` in one
 * transaction, after which `notacred` is left standing on the new row. An empty result means that
 * no note was made.
 */
#include "base/dates.h"
#include "einvoice/columns.h"
#include "einvoice/einvoice.h"
#include "library/counters.h"
#include "platform/tables/transaction.h"

namespace dolvex {
namespace {

using namespace einvoice;

/// A returned item, priced once for both its line and the note's totals.
struct ReturnedItem {
    Row receipt;
    // A percentage, taken from the receipt in the "Sennope" edition and 0 in the others.
    Decimal pordesc;

    // A discount of zero or less leaves the price alone. With 10 percent off, a price of 200
    // becomes 180.
    Decimal netPrice() const
    {
        const Decimal price = receipt["puprod"].decimal();
        return pordesc > 0 ? price - price.percent(pordesc) : price;
    }
    Decimal amount() const { return netPrice() * receipt["entraron"].decimal(); }
    // The rate multiplies as it stands, so it has to be a fraction: 0.16 on an amount of 360 gives
    // 57.60.
    Decimal tax() const { return amount() * receipt["porciva"].decimal(); }
};

// The first list keeps the receipt's column names, the second renames them. The stored price is
// already net, so the `pordesc` beside it must not be taken off again.
Assignments noteLine(const ReturnedItem& item, const QString& sistema)
{
    const Row& receipt = item.receipt;
    const Assignments line =
        copied(receipt, {"seriado", "grupo", "marca", "codigo", "unidad", "porciva", "costo", "costoprom"})
        + Assignments{{"claveprod", receipt["cveprod"]}, {"descprod", receipt["descrip"]},
                      {"series", receipt["serie"]},      {"cantprod", receipt["entraron"]},
                      {"puprod", item.netPrice()},       {"totalprod", item.amount()},
                      {"ivaprod", item.tax()},           {"pordesc", item.pordesc}};
    return sistema == "Sennope" ? line + copied(receipt, {"autor", "edicion", "anoedicion"}) : line;
}

// Copies the customer's data into the note's own row, and keeps the sale's remote id, `ncloud`, as
// `ncot1`.
Assignments fromSale(const Row& sale, const QString& sistema)
{
    const Assignments header = copied(sale, {"numcot1", "factura", "cvecliente", "empresa", "representa",
                                             "rfc", "calle", "col", "ciudad", "estado", "tel1", "nsucursal"})
                               + Assignments{{"ncot1", sale["ncloud"]}};
    return sistema == "Velspar" ? header : header + copied(sale, {"numclien", "curp", "sucursal"});
}

// Sums the same unrounded products that noteLine() stores, so that the total is exactly `subtotal`
// plus `iva`.
Assignments totals(const std::vector<ReturnedItem>& items)
{
    Decimal subtotal;
    Decimal iva;
    for (const ReturnedItem& item : items) {
        subtotal += item.amount();
        iva += item.tax();
    }
    return {{"subtotal", subtotal}, {"iva", iva}, {"total", subtotal + iva}};
}

} // namespace

QString RegistraNota(Edition& edition, const QString& snumcot1, const QString& snumdev, const QString& sdevno,
                     const QString& sistema)
{
    Station& station = edition.station;
    Table& sales = edition.areas.use("cot1");
    // The order comes before the seek, which looks the number up in it.
    sales.setOrder("cotserv1");
    if (!sales.seek(snumcot1))
        return {};
    const Row sale = sales.row();
    // A number that reads as zero means the first return, "001". Any other is later compared as
    // text, so "2" does not find a receipt marked "002".
    const QString devno = Decimal::leading(sdevno).isZero() ? "001" : sdevno.trimmed();

    std::vector<ReturnedItem> items;
    for (const Row& receipt : rowsWithKey(edition.areas.use("entradas"), "entra10", sale["numcot1"].text())) {
        if (receipt["numdev"].text().trimmed() == snumdev.trimmed()
            && receipt["devno"].text().trimmed() == devno)
            items.push_back({receipt, sistema == "Sennope" ? receipt["pordesc"].decimal() : 0});
    }
    if (items.empty()) {
        station.prompter.tell("No se detectó ninguna entrada en almacen con esta devolución.",
                              "Notas de Crédito");
        return {};
    }

    // The issuer takes the note on which the table stands, and with one row in the buffer that move commits
    // the caller's row. It is done first, so that a conflict there stops before a note or a number is spent.
    Table& notes = edition.areas.use("notacred");
    notes.commit();

    // Read once, so that date and hour cannot fall on different sides of midnight.
    const QDateTime now = station.clock.now();
    const QString nc = TomaConsec(station.fendro(), "notacred");
    const Assignments own{{"nc", nc},
                          {"fnc", now.date()},
                          {"hnc", timeText(now.time())},
                          {"lfea", edition.cfg_facturaelectronica},
                          {"numdev", snumdev.trimmed()},
                          {"devno", devno}};

    Container& container = notes.reader().container();
    Transaction transaction(container);
    // The record number is kept because the table has to be moved to this row once the transaction
    // is over.
    const qint64 recno = container.insert("notacred", own + totals(items) + fromSale(sale, sistema));
    for (const ReturnedItem& item : items)
        container.insert("datncred", Assignments{{"nc", nc}} + noteLine(item, sistema));
    transaction.commit();

    edition.areas.use("datncred");
    notes.setOrder("nc");
    notes.go(recno);
    return nc;
}

} // namespace dolvex
