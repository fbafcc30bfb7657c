/*
 * Takes one document from its local row to a sealed document in the web CRM. issue() settles what
 * can be refused locally, then opens the connection and hands over to send(), which uploads the
 * document, requests the seal, reads the sealed remote row back and copies it into the local row.
 * The steps share one Document, whose `row` refers to the local table itself. `ncloud` in that row
 * is the id by which the seal is requested and the remote row is found, and `lcloud` tells a later
 * call that the upload is already done.
 */
#include "base/text.h"
#include "einvoice/request.h"
#include "einvoice/statements.h"
#include "einvoice/upload.h"
#include "station/connection.h"

#include <QScopeGuard>

namespace dolvex::einvoice {
namespace {

/// A column that the server fills, and the local field that takes it.
struct ReadBack {
    const char* column;
    const char* field;
};

// Read back for stamped and unstamped documents alike. The names of a pair can differ: the remote
// `numaprob` lands in the local `noaprob`, and `anoaprob` in `anno`.
constexpr ReadBack sealColumns[] = {
    {"feacado", "feacado"}, {"sello", "sello"},      {"feaxml", "feaxml"},
    {"feacert", "feacert"}, {"numaprob", "noaprob"}, {"anoaprob", "anno"},
};
constexpr ReadBack stampColumns[] = {
    {"uuid", "uuid"},           {"timver", "timver"},          {"timfecha", "timfecha"},
    {"timsellocfd", "timscfd"}, {"timcertificado", "timcert"}, {"timsellosat", "timssat"},
    {"timcadena", "timcadena"},
};

// Answers the first refusal that applies, or null when the document may go on. text() trims, so a
// field of blanks counts as missing.
const char* satRefusal(const Document& document)
{
    const qsizetype accountLength = document.text("numcta").size();
    if (document.text("condicionp").isEmpty())
        return "Por favor especifique la condición de venta para esta operación";
    if (document.text("metodop").isEmpty())
        return "Por favor especifique el Método de Pago para esta operación";
    // The account is optional: an empty one passes, and one of one to three characters is refused.
    if (accountLength > 0 && accountLength < 4)
        return "El campo número de cuenta debe de contener al menos 4 cáracteres.";
    if (document.text("formap").isEmpty())
        return "Por favor especifique la forma de pago para esta operación";
    if (document.text("lugarexp").isEmpty())
        return "Por favor especifique el lugar de expedición para esta operación";
    return nullptr;
}

/// Series A and number A123 are A-0000123: the series and the digits make eight characters.
QString numberForm(const QString& number, const QString& series)
{
    if (series.isEmpty())
        return number;
    // The series is cut off by its length, not by comparison, so the number has to begin with it.
    // The lower bound keeps a series of more than eight characters from giving a negative width.
    const int digits = std::max(8 - static_cast<int>(series.size()), 0);
    return series + '-' + zeroFilled(number.mid(series.size()).trimmed(), digits);
}

// Needs `ncloud` in the row, so it can only follow an upload. Without `mapi2l` the request is for
// an invoice.
Reply requestSeal(const Document& document, bool byMail)
{
    const Kind& kind = document.issuer.kind;
    Query query{{kind.requestKey, document.text("ncloud")}};
    if (!kind.isInvoice())
        query.emplace_back("mapi2l", QString::number(kind.mapi2l));
    if (byMail)
        query.emplace_back("liame8", "1");
    return request(document.station, document.stamped ? Endpoint::Stamping : Endpoint::Plain, query);
}

/// Kept before the read-back, which can still fail: with its folio the document can be cancelled.
void storeReply(const Document& document, const Reply& reply, bool repeated)
{
    const Kind& kind = document.issuer.kind;
    document.row.replace({{"rutapdf", "http://" + reply.value(2)}, {kind.folioField, reply.value(1)}});
    // The number will come from the remote row, so the local one stays untouched until
    // storeSeal().
    if (document.issuer.numberReadBack == NumberReadBack::Always)
        return;
    // Provisional, as is the date below: once the read-back succeeds, storeSeal() overwrites both
    // with the formatted number and the remote date.
    document.row.set(kind.numberField, reply.value(1));
    if (repeated && kind.isInvoice())
        document.row.set(kind.dateField, document.station.clock.today());
}

// Used both to build the query and to store its result, so that storeSeal() asks the row only for
// columns that were selected.
std::vector<ReadBack> storedColumns(const Document& document)
{
    const Kind& kind = document.issuer.kind;
    std::vector<ReadBack> columns{{kind.dateColumn, kind.dateField}, {kind.timeColumn, kind.timeField}};
    std::ranges::copy(sealColumns, std::back_inserter(columns));
    if (document.stamped)
        std::ranges::copy(stampColumns, std::back_inserter(columns));
    if (document.stamped && kind.keepsCodebar)
        columns.push_back({"codebar", "codebar"});
    return columns;
}

bool readsNumberBack(const Document& document)
{
    const NumberReadBack when = document.issuer.numberReadBack;
    return when == NumberReadBack::Always || (when == NumberReadBack::WhenStamped && document.stamped);
}

std::optional<Row> readBack(const Document& document)
{
    const Kind& kind = document.issuer.kind;
    QStringList columns{kind.seriesColumn};
    for (const ReadBack& stored : storedColumns(document))
        columns.append(stored.column);
    // Fetched for writeQrImage() alone; storeSeal() does not copy it, because this kind has no
    // local field for it.
    if (document.stamped && !kind.keepsCodebar)
        columns.append("codebar");
    // Fits invoices only: in the header of a note, `factura` is filled from the note's own
    // reference to an invoice.
    if (readsNumberBack(document))
        columns.append("factura");

    // Table and column names come from the Kind constants; the id is bound as a parameter.
    const RemoteStatement query{
        QString("SELECT %1 FROM %2 WHERE %3 = ?").arg(columns.join(", "), kind.headerTable, kind.idColumn),
        {document.row.get("ncloud")}};
    const RemoteResult result = query.run(document.station);
    // A query that finds no row is reported like one that failed, and the document ends there.
    if (!result.rows.empty())
        return result.rows.front();
    query.reportFailure(document.station, invoicingCaption);
    return std::nullopt;
}

/// Answers the document's number.
QString storeSeal(const Document& document, const Reply& reply, const Row& sealed)
{
    const Kind& kind = document.issuer.kind;
    const QString number =
        numberForm(readsNumberBack(document) ? sealed["factura"].text().trimmed() : reply.value(1),
                   sealed[kind.seriesColumn].text().trimmed());
    Assignments fields{{kind.numberField, number}};
    for (const ReadBack& stored : storedColumns(document))
        fields.emplace_back(stored.field, sealed[stored.column]);
    document.row.replace(fields);
    return number;
}

// Writes nothing without a UUID or a usable folder. The number must already have its final form,
// since it names the file: credit note A-0000123 becomes NC-A-0000123.
void writeQrImage(const Document& document, const QString& number, const Row& sealed)
{
    const Kind& kind = document.issuer.kind;
    const Value usual = document.station.folders.data_imagenpath;
    // The edition's folder counts for invoices only. Where it exists it wins, even when blank, and
    // then no image is written.
    const Value folder = kind.isInvoice() ? document.edition.data_cbbpath.value_or(usual) : usual;
    if (!sealed["uuid"].isEmpty() && folder.holds<QString>() && folder.text().trimmed().size() > 2)
        decodeImage64(sealed["codebar"].text(), kind.imagePrefix + number, "png",
                      folder.text().trimmed() + '/');
}

void reportMail(const Document& document, const Customer& customer, const QString& number, const Reply& reply)
{
    const Wording& wording = document.issuer.wording;
    // The stamping reply carries the mail flag one place later than the plain one.
    const bool arrived = reply.value(document.stamped ? 4 : 3) == "1";
    document.station.prompter.tell(arrived ? wording.mailed + number + " se ha enviado por correo al Cliente "
                                                 + customer.empresa
                                           : wording.mailUnconfirmed,
                                   wording.caption);
}

/// The road from the open connection on.
QString send(const Document& document, const Customer& customer, bool byMail)
{
    // A document uploaded by an earlier call goes straight to the seal request, which keeps it
    // from being created twice. It then needs a positive id; without one the call ends with an
    // empty text.
    const bool repeated = document.row.get("lcloud").logical();
    if (repeated ? document.row.get("ncloud").integer() <= 0 : !upload(document, customer))
        return {};

    const Reply reply = requestSeal(document, byMail);
    // No folio means no seal. The row is not changed here, so its upload marks stand and the next
    // call can try again.
    if (reply.value(1).isEmpty()) {
        document.station.prompter.tell(
            repeated && document.issuer.kind.isInvoice()
                ? "Se ha presentado un problema con la petición de conexión. Por favor vuelva a intentarlo."
                : requestFailed,
            crmCaption);
        return {};
    }
    storeReply(document, reply, repeated);

    const std::optional<Row> sealed = readBack(document);
    // Folio and link are already in the row, although the caller gets an empty text.
    if (!sealed)
        return {};
    const QString number = storeSeal(document, reply, *sealed);
    if (document.stamped)
        writeQrImage(document, number, *sealed);
    if (byMail)
        reportMail(document, customer, number, reply);
    // The number is in the row in either case; this only chooses what the caller hears.
    return document.stamped && document.issuer.answersUuid ? (*sealed)["uuid"].text().trimmed() : number;
}

} // namespace

QString issue(const Issuer& issuer, Edition& edition, const QString& ssistema)
{
    Station& station = edition.station;
    Prompter& prompter = station.prompter;
    const Wording& wording = issuer.wording;
    // An edition without `cfg_tipofac` counts as not stamping, and one without `lsatver` as not
    // 3.2. `canStamp` overrides CFDI mode.
    const Document document{.issuer = issuer,
                            .edition = edition,
                            .station = station,
                            .row = edition.areas.use(issuer.table),
                            .ssistema = ssistema,
                            .stamped = issuer.canStamp
                                       && edition.cfg_tipofac.value_or(Value()).text().trimmed() == "CFDI",
                            .sat32 = edition.lsatver == Value(3.2_dec)};
    if (document.row.eof())
        return {};
    if (const char* refusal = document.sat32 ? satRefusal(document) : nullptr) {
        prompter.tell(refusal, wording.satCaption);
        return {};
    }

    Customer customer = Customer::of(document);
    if (issuer.checksRfc && !customer.checkRfc(prompter))
        return {};
    // Asked only when there is an address to send to, and before the notice goes up and the
    // connection is opened.
    const bool byMail =
        !customer.e_mail.isEmpty() && prompter.confirm(wording.mailQuestion, wording.caption, Answer::No);

    if (!GetParametersConnectionTULMO(station))
        return {};
    prompter.notice("Sincronizando Información...");
    // Takes the notice down on every way out from here, including the failures inside send().
    const auto notice = qScopeGuard([&prompter] { prompter.clearNotice(); });
    if (!AbreConexionRemota(station)) {
        prompter.tell(wording.noConnection, wording.noConnectionCaption);
        return {};
    }
    return send(document, customer, byMail);
}

} // namespace dolvex::einvoice
