/*
 * Closes a sale: closeSale runs tryToClose and shows the message when that returns one. Inside one
 * transaction the sale is read, checked by objectionTo, given its payment rows in cxc and marked
 * closed, in that order. The payments come from the split in frm_pgo2 or, failing that, from the
 * station's default form, and their sum has to match the total before the first row is written.
 */
#include "sales/closing.h"

#include "platform/tables/transaction.h"
#include "sales/capture.h"
#include "sales/sale_header.h"
#include "sales/split.h"

namespace dolvex {
namespace {

struct Payment {
    qint64 formapago;
    Decimal importe;
};

// Returns the first objection found, so the cashier is told of one problem at a time. The serial
// number check holds for whichever till asks; the older one passes without the batch and total
// checks.
std::optional<Message> objectionTo(Container& fendro, const Row& sale, Till till)
{
    const auto refusal = [](const QString& text, const char* caption) {
        return Message{text, caption, Icon::Exclamation};
    };
    const qint64 numcot1 = sale["numcot1"].integer();
    if (checaseries(fendro, numcot1)) {
        return refusal(
            "Existen productos serializados cargados en la Venta que no tienen especificado su Nº de "
            "Serie. Por favor indiquelos antes de concluir la operación.",
            "Zenthora PV");
    }
    if (till == Till::Older)
        return std::nullopt;
    if (checalotes(fendro, numcot1)) {
        return refusal(
            "Existen productos controlados por lote cargados en la Venta que no tienen especificado el "
            "numero de lote para su identificacion. Por favor indiquelo antes de concluir la operación.",
            "Zenthora PV");
    }
    if (sale["total"].decimal() <= 0) {
        return refusal(
            "Esta intentando subir una operacion con un Total de 0, no se puede registrar esta operación "
            "en el servidor",
            pointOfSale);
    }
    return std::nullopt;
}

/// The amounts of the split, or else the whole total in the default form.
std::vector<Payment> paymentsOf(Station& station, const Row& sale)
{
    std::vector<Payment> payments;
    for (const Row& part : station.fendro().query(
             "SELECT nfp, importe FROM frm_pgo2 WHERE numcot1 = ? AND importe > 0 ORDER BY recno",
             {sale["numcot1"]}))
        payments.push_back({part["nfp"].integer(), part["importe"].decimal()});
    // Without a split part above 0, one payment carries the full total, so the list is never empty
    // and its sum then matches by itself.
    if (payments.empty())
        payments.push_back({station.settings.cfg_formadepago, sale["total"].decimal()});
    return payments;
}

bool addUpTo(const std::vector<Payment>& payments, const Decimal& total)
{
    Decimal sum;
    for (const Payment& payment : payments)
        sum += payment.importe;
    // Both sides are rounded to cents: three parts of 33.333 sum to 99.999, which rounds to 100.00
    // and matches a total of 100.00.
    return sum.rounded(2) == total.rounded(2);
}

void write(Container& fendro, const Row& sale, const std::vector<Payment>& payments)
{
    // Numbers the payment rows of this sale from 1, in the order of the payments.
    int ndoc = 0;
    for (const Payment& payment : payments) {
        fendro.insert("cxc", {{"numcot1", sale["numcot1"]},
                              {"fcxc", sale["fcot1"]},
                              {"fvence", sale["fcot1"]},
                              {"fliquida", sale["fcot1"]},
                              {"ndoc", ++ndoc},
                              {"importe", payment.importe},
                              {"lliquida", "1"},
                              {"nsuc", sale["nsucursal"]},
                              {"nrh", sale["nrh"]},
                              {"doc", 1},
                              {"formapago", payment.formapago}});
    }
}

/// The checks are made under the lock too: another station on the container may have the same sale open.
std::optional<Message> tryToClose(Station& station, qint64 numcot1, Till till)
{
    Container& fendro = station.fendro();
    Transaction transaction(fendro, ErrorNumber::RecordInUse);
    const Row sale = fendro.query("SELECT * FROM cot1 WHERE numcot1 = ?", {numcot1}).at(0);
    if (std::optional<Message> objection = objectionTo(fendro, sale, till))
        return objection;

    // A sale that has payments skips this whole block, split check included, and goes on to the
    // closed mark.
    if (!hasPayments(fendro, numcot1)) {
        const Decimal total = sale["total"].decimal();
        const std::vector<Payment> payments = paymentsOf(station, sale);
        if (!addUpTo(payments, total))
            return Message{splitDoesNotAddUp, pointOfSale, Icon::Exclamation};
        write(fendro, sale, payments);
        actualizafrmpago(station, numcot1, total);
    }
    fendro.execute("UPDATE cot1 SET lcerrada = 1 WHERE numcot1 = ?", {numcot1});
    transaction.commit();
    return std::nullopt;
}

} // namespace

bool closeSale(Station& station, qint64 numcot1, Till till)
{
    const std::optional<Message> refusal = tryToClose(station, numcot1, till);
    // By now tryToClose has returned and its transaction has ended, so the container is not held
    // locked while the cashier reads the message.
    if (refusal)
        station.prompter.ask(*refusal);
    return !refusal;
}

} // namespace dolvex
