/*
 * Asks the server to cancel an electronic invoice, credit note or charge note, and records and
 * announces the outcome. The public functions each pick one constant description of a document
 * kind and hand it to cancel(), which does all the work on the table's selected row. The returned
 * text is the server's answer, or empty when there was nothing to ask or no usable reply.
 */
#include "einvoice/document.h"
#include "einvoice/request.h"

namespace dolvex {
namespace einvoice {
namespace {

struct Outcomes {
    const char* cancelled; ///< Before the folio.
    const char* refused;
};

constexpr Outcomes ofInvoices{"La factura Nº", "La factura no se cancelo, intentelo más tarde."};
constexpr Outcomes ofCredits{"La Nota de Crédito Nº",
                             "La Nota de Crédito no se cancelo, inténtelo más tarde."};
constexpr Outcomes ofCharges{"La Nota de Cargo Nº", "La Nota de Cargo no se cancelo, inténtelo más tarde."};

// What differs between the kinds of document: where the folio is kept, the query key it is sent
// under, the flag to update and the wording. A further kind needs only another constant.
struct Cancellation {
    const char* table;
    const char* folio;
    const char* key;
    const char* mapi2l; ///< Null for invoices.
    const char* flag;   ///< Null when the row has none.
    // A reference suffices because the wordings are constants that live as long as the program.
    const Outcomes& says;
};

constexpr Cancellation invoice{"cot1", "factweb", "jsi12l", nullptr, "faccancel", ofInvoices};
constexpr Cancellation globalInvoice{"newfac", "factweb", "jsi12l", nullptr, "faccancel", ofInvoices};
constexpr Cancellation creditNote{"notacred", "notweb", "mi8ssj", "1", "nccancel", ofCredits};
constexpr Cancellation morvathNote{"notacred", "notweb", "mi8ssj", "1", nullptr, ofCredits};
constexpr Cancellation chargeNote{"notcargo", "cargoweb", "dfghc0", "2", "notcancel", ofCharges};

QString cancel(const Cancellation& cancellation, Edition& edition)
{
    Table& row = edition.areas.select(cancellation.table);
    const QString folio = row.get(cancellation.folio).text().trimmed();
    // A row without lfea set, or with a blank folio, is left alone: no request is sent and no
    // message appears.
    if (!row.get("lfea").logical() || folio.isEmpty())
        return {};

    Query query{{"sn8xd1", "1"}, {cancellation.key, folio}};
    // Credit notes add "1" and charge notes "2"; for invoices the parameter is left out
    // altogether, not sent empty.
    if (cancellation.mapi2l)
        query.emplace_back("mapi2l", cancellation.mapi2l);
    const Reply reply = request(edition.station, Endpoint::Plain, query);
    Prompter& prompter = edition.station.prompter;
    // An empty body counts as a failed request and is reported. The flag keeps its old value,
    // since nothing is known about the document.
    if (reply.body.isEmpty()) {
        prompter.tell(requestFailed, crmCaption);
        return {};
    }
    // A reply without a colon holds no answer to read, so it changes nothing and ends silently.
    if (!reply.body.contains(':'))
        return {};

    // The flag follows the server's last word, an empty one included.
    const QString answer = reply.value(1);
    // Only an exact "1" means cancelled. Any other answer clears the flag and shows the refusal,
    // yet is still returned to the caller.
    const bool cancelled = answer == "1";
    if (cancellation.flag)
        row.set(cancellation.flag, cancelled);
    // The folio follows the prefix directly, as in "La factura Nº123 se ha cancelado."
    prompter.tell(cancelled ? cancellation.says.cancelled + folio + " se ha cancelado."
                            : cancellation.says.refused,
                  invoicingCaption);
    return answer;
}

} // namespace
} // namespace einvoice

QString CANCELAFACTURA(Edition& edition)
{
    return cancel(einvoice::invoice, edition);
}

QString CANCELAFACTURAGLOBAL(Edition& edition)
{
    return cancel(einvoice::globalInvoice, edition);
}

QString CANCELANOTAS(Edition& edition)
{
    return cancel(einvoice::creditNote, edition);
}

QString CANCELANOTASMORVATH(Edition& edition)
{
    return cancel(einvoice::morvathNote, edition);
}

QString CANCELACARGOS(Edition& edition)
{
    return cancel(einvoice::chargeNote, edition);
}

} // namespace dolvex
