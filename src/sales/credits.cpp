/*
 * Offers a party's open credits against a new operation and settles the accepted one. Receivables
 * and payables share one path: the two public functions pass their Ledger of names and texts to
 * applyCredit, which lists the credits, asks about those that fit and calls settle. In one
 * transaction settle marks the credit and refreshes the saldo of the operation it came from. The
 * caller gets the negative amount and a reference text, or an empty result.
 */
#include "sales/credits.h"

#include "platform/tables/transaction.h"

namespace dolvex {
namespace {

/// What receivables and payables differ in.
struct Ledger {
    // The table and column names are put into the SQL text by arg, not bound, so they must be
    // plain identifiers from the code.
    const char* table;
    const char* partyKey;
    const char* partyName;
    const char* operations; ///< The table of the sales or purchases.
    const char* operationKey;
    const char* notice;
    const char* found;
    const char* tooLarge;
    const char* tooLargeCaption;
    const char* questionCaption;
    const char* settledIn;
    // %1 is the key of the credit's own operation, %2 the optional invoice part, %3 docno and %4
    // tipodoc.
    const char* reference;
};

constexpr Ledger receivables{
    .table = "cxc",
    .partyKey = "cvecliente",
    .partyName = "cliente",
    .operations = "cot1",
    .operationKey = "numcot1",
    .notice = "Revisando CXC pendientes...",
    .found = "Se encontro un importe de $%1 a favor de %2.\r\r",
    .tooLarge =
        "El importe de la bonificación excede al total de esta operación de venta.  El importe de la "
        "bonificación, puede ser dividido en más documentos en CXC, esto con el fin de que se puedan ir "
        "aplicando las bonificaciones en las operaciones donde el total sea inferior.",
    .tooLargeCaption = "Bonificación Superior al Total de la Venta",
    .questionCaption = "Saldo a favor del Cliente en Cuentas por Cobrar",
    .settledIn = "SE ABONO EN VENTA Nº ",
    .reference = "BONIFICACION V%1%2 CXC %3 %4",
};

constexpr Ledger payables{
    .table = "cxp",
    .partyKey = "cveprov",
    .partyName = "proveedor",
    .operations = "compras",
    .operationKey = "numcompra",
    .notice = "Revisando CXP pendientes...",
    .found = "Se encontro una bonificación de $%1 de %2.\r\r",
    .tooLarge =
        "El importe de la bonificación excede al total de esta operación de compra.  El importe de la "
        "bonificación, puede ser dividido en más documentos en cxp, esto con el fin de que se puedan ir "
        "aplicando las bonificaciones en las operaciones donde el total sea inferior.",
    .tooLargeCaption = "Bonificación Superior al Total de la Compra",
    .questionCaption = "Saldo a favor en Cuentas por Pagar",
    .settledIn = "SE ABONO EN COMPRA Nº ",
    .reference = "BONIFICACION C%1%2 CXP %3 %4",
};

QString referenceOf(const Ledger& ledger, const Row& credit)
{
    // The invoice part brings its own leading space, so it leaves no gap when absent: operation
    // 120, invoice A55, docno 3 and tipodoc NC give "BONIFICACION V120 FACTURA A55 CXC 3 NC", or
    // "BONIFICACION V120 CXC 3 NC" without the invoice.
    const QString invoice = credit["factura"].isEmpty() ? QString() : " FACTURA " + credit["factura"].text();
    return QString(ledger.reference)
        .arg(credit[ledger.operationKey].decimal().toString(0), invoice, credit["docno"].text(),
             credit["tipodoc"].text());
}

/// Throws when somebody else has used the credit while the question was on the screen.
void settle(const Ledger& ledger, Container& container, const Row& credit, QDate today,
            const QString& operation)
{
    Transaction transaction(container, ErrorNumber::RecordInUse);
    // The condition repeats the amount and the open state as they were read. If either has changed
    // since, no row is updated and the count of 0 raises the conflict.
    const QString settling = QString("UPDATE %1 SET liquidado = 1, fechaliq = ?, referencia = ? "
                                     "WHERE recno = ? AND importe = ? AND NOT liquidado")
                                 .arg(ledger.table);
    if (container.execute(settling, {today, ledger.settledIn + operation, credit["recno"], credit["importe"]})
        == 0)
        throw RuntimeError(ErrorNumber::UpdateConflict, "Otro usuario modificó la bonificación.");

    // Has to follow the update above, so that the settled credit drops out of the sum. With open
    // rows of 300 and -50 the saldo goes from 250 to 300; with no open row left, ifnull makes it
    // 0.
    container.execute(QString("UPDATE %1 SET saldo = (SELECT ifnull(decimal_sum(importe), 0) FROM %2 "
                              "WHERE %3 = ?1 AND NOT liquidado) WHERE %3 = ?1")
                          .arg(ledger.operations, ledger.table, ledger.operationKey),
                      {credit[ledger.operationKey]});
    transaction.commit();
}

AppliedCredit applyCredit(const Ledger& ledger, WorkAreas& areas, Prompter& prompter, const Clock& clock,
                          const QString& party, const QString& operation, const Decimal& total)
{
    prompter.notice(ledger.notice);
    Container& container = areas.use(ledger.table).reader().container();
    // Credits are the rows with a negative importe. Those that belong to the new operation itself
    // are left out.
    const QString open = QString("SELECT * FROM %1 WHERE trim(%2) = trim(?) AND trim(%3) <> trim(?) "
                                 "AND importe < 0 AND NOT liquidado ORDER BY recno")
                             .arg(ledger.table, ledger.partyKey, ledger.operationKey);

    for (const Row& credit : container.query(open, {party, operation})) {
        const Decimal importe = credit["importe"].decimal();
        const QString found = QString(ledger.found).arg(importe.toString(0), credit[ledger.partyName].text());
        // Both sides are negative, which turns the comparison round: for a total of 100, a credit
        // of -40 passes, while -100 and -150 are reported as too large.
        if (-total >= importe) {
            prompter.tell(found + ledger.tooLarge, ledger.tooLargeCaption, Icon::Information);
            continue;
        }
        if (!prompter.confirm(found + "¿Desea aplicar la bonificación en esta factura?",
                              ledger.questionCaption))
            continue;
        try {
            settle(ledger, container, credit, clock.today(), operation);
            return {importe, referenceOf(ledger, credit)};
        } catch (const RuntimeError& error) {
            prompter.tell("La bonificación no se aplicó.\r" + error.message(), ledger.questionCaption);
            // A failed settlement ends the search: later credits are not offered and the caller
            // gets the empty result.
            break;
        }
    }
    return {};
}

} // namespace

AppliedCredit ChecaBonoEnCxC(WorkAreas& areas, Prompter& prompter, const Clock& clock,
                             const QString& scvecliente, const QString& snumcot1, const Decimal& ntotaloper)
{
    return applyCredit(receivables, areas, prompter, clock, scvecliente, snumcot1, ntotaloper);
}

AppliedCredit ChecaBonoEnCxP(WorkAreas& areas, Prompter& prompter, const Clock& clock,
                             const QString& scveprov, const QString& snumcompra, const Decimal& ntotaloper)
{
    return applyCredit(payables, areas, prompter, clock, scveprov, snumcompra, ntotaloper);
}

} // namespace dolvex
