/*
 * Answers document requests against a company's database with made-up seals and stamps. answer()
 * notes the target and hands its query to carryOut(), which checks token, company and kind of
 * document, then cancels or issues. Issuing seals the row, stamps it if asked to, and describes
 * the result in "key:value," text. The updates carry their own conditions, so a repeated request
 * finds nothing left to change. One mutex covers the request log, the replacement reply and the
 * work itself.
 */
#include "crm/document_service.h"

#include <QUrlQuery>

namespace dolvex::crm {
namespace {

// A wrong token or company, an unknown kind and a document that is not found all get this same
// text.
constexpr char refusal[] = "nonedata";

/// A QR code of the words "SIN VALIDEZ FISCAL", as a PNG file.
constexpr char qrImage[] =
    "iVBORw0KGgoAAAANSUhEUgAAAHQAAAB0AQMAAABuVIRkAAAABlBMVEX///8AAABVwtN+AAAAiUlEQVQ4y+XTsQ3EMAwEwevg"
    "+u9yO9gP/DbskHRoBhImISDqmHy+VCQqK5NgIFlawCB7J7wyvnBCj2tlFeAx34nPpo8amCo2nP85tLQNV8upSVDRnbXHcc1n"
    "6kCPRG58zKRtWVnFivd9HPg/j/S+jxML0jPOS3u9buNoKTsnBB75mPifJbr0p+sHvj5Ov8tGsTsAAAAASUVORK5CYII=";

/// A document's folio is its series and its id.
struct DocumentTable {
    const char* mapi2l;
    const char* issueKey;
    const char* cancelKey;
    const char* table;
    const char* id;
    const char* series;
    const char* numbering; ///< Assignments; :series and :folio stand for those texts.
};

constexpr DocumentTable documentTables[] = {
    {"", "ikla90", "jsi12l", "cot1", "ncot1", "A",
     "seriefac = :series, factura = :folio, ffactura = CURDATE(), hfactura = CURTIME()"},
    {"1", "ujfki8", "mi8ssj", "notacred", "nc", "NC",
     "sernotacred = :series, notacredito = :folio, fnotacred = CURDATE(), hnotacred = CURTIME()"},
    {"2", "hfuje3", "dfghc0", "notacargo", "ncargo", "CA",
     "sernotacargo = :series, fnotacargo = CURDATE(), hnotacargo = CURTIME()"},
};

void seal(RemoteConnection& database, const DocumentTable& kind, qint64 id)
{
    // :folio goes first, because its replacement contains :series again. For the series NC,
    // "notacredito = :folio" becomes CONCAT(:series, nc) and then CONCAT('NC', nc), which is NC37
    // for id 37.
    const QString numbering = QString(kind.numbering)
                                  .replace(":folio", QString("CONCAT(:series, %1)").arg(kind.id))
                                  .replace(":series", QString("'%1'").arg(kind.series));
    // The test for NULL keeps the first seal and its date, and also keeps a cancelled document
    // from being sealed again, as its sello is then 'CANCELADO'.
    database.execute(QString(R"(
        UPDATE %1 SET %3, feacado = '||cadena de prueba||', sello = 'SELLO-DE-PRUEBA', feaxml = '<Prueba/>',
            feacert = 'CERTIFICADO-DE-PRUEBA', numaprob = '999', anoaprob = '1999'
        WHERE %2 = ? AND sello IS NULL)")
                         .arg(kind.table, kind.id, numbering),
                     {id});
}

QString stamp(RemoteConnection& database, const DocumentTable& kind, qint64 id)
{
    // Made from kind and id alone, so a repeated request returns the same text although its UPDATE
    // matches no row. With mapi2l "2" and id 37 it ends in 0002-000000000037.
    const QString uuid =
        QString("00000000-0000-0000-%1-%2").arg(kind.mapi2l, 4, '0').arg(id, 12, 10, QChar('0'));
    const RemoteResult stamped = database.execute(QString(R"(
        UPDATE %1 SET uuid = ?, timver = '1.0', timfecha = '1999-01-01T00:00:00',
            timsellocfd = 'CFD-DE-PRUEBA', timcertificado = 'SAT-CERTIFICADO-DE-PRUEBA',
            timsellosat = 'SAT-DE-PRUEBA', timcadena = '||timbre de prueba||', codebar = ?
        WHERE %2 = ? AND uuid IS NULL)")
                                                      .arg(kind.table, kind.id),
                                                  {uuid, qrImage, id});
    // Adds 1 for a first stamp and 0 for a repeated one, so each document is counted once.
    database.execute("UPDATE pacs SET timusados = timusados + ? WHERE npac = 3", {stamped.affectedRows});
    return uuid;
}

QString issue(RemoteConnection& database, const DocumentTable& kind, const QUrlQuery& query, bool stamping)
{
    const qint64 id = query.queryItemValue(kind.issueKey).toLongLong();
    // The inner join needs the customer as well as the document; without either the request is
    // refused before anything is written.
    const RemoteResult customer = database.execute(
        QString("SELECT e_mail FROM %1 JOIN clientes USING (ncliente) WHERE %2 = ?").arg(kind.table, kind.id),
        {id});
    if (customer.rows.empty())
        return refusal;

    seal(database, kind, id);
    // Nothing is mailed here: correo:1 says only that the request asked for it and that the
    // customer's address has an @.
    const bool mailed =
        query.queryItemValue("liame8") == "1" && customer.first("e_mail").text().contains('@');
    return QString("folio:%1%2,pdf:crm.example/pdf/%1%2.pdf,").arg(kind.series).arg(id)
           + (stamping ? "uuid:" + stamp(database, kind, id) + ',' : QString())
           + (mailed ? "correo:1," : "correo:0,");
}

/// Only what is sealed can be cancelled, and only once.
QString cancel(RemoteConnection& database, const DocumentTable& kind, const QUrlQuery& query)
{
    // An unsealed row has a NULL sello, for which <> is not true, so it is left alone. The folio
    // is compared whole: A37 does not match row 37 of notacred, whose folio is NC37.
    const RemoteResult cancelled = database.execute(
        QString("UPDATE %1 SET sello = 'CANCELADO' WHERE CONCAT(?, %2) = ? AND sello <> 'CANCELADO'")
            .arg(kind.table, kind.id),
        {kind.series, query.queryItemValue(kind.cancelKey, QUrl::FullyDecoded)});
    return cancelled.affectedRows == 1 ? "cancelado:1," : "cancelado:0,";
}

} // namespace

DocumentService::DocumentService(QString companyId, Account account)
    : m_companyId(std::move(companyId))
    , m_account(std::move(account))
{}

QString DocumentService::answer(const QString& target)
{
    // Held during the database work too, so requests are carried out one at a time.
    const std::scoped_lock lock(m_mutex);
    m_requests.append(target);
    const QUrl url(target);
    const QString reply = carryOut(QUrlQuery(url), url.fileName() == "api_cfdi.php");
    // The work is done by now; only the text is swapped, and the exchange clears it so that the
    // request after this one gets its real reply.
    return std::exchange(m_nextReply, std::nullopt).value_or(reply);
}

QStringList DocumentService::requests() const
{
    const std::scoped_lock lock(m_mutex);
    return m_requests;
}

void DocumentService::replaceNextReply(const QString& text)
{
    const std::scoped_lock lock(m_mutex);
    m_nextReply = text;
}

QString DocumentService::carryOut(const QUrlQuery& query, bool stamping) const
{
    const auto* kind = std::ranges::find_if(documentTables, [&](const DocumentTable& table) {
        return query.queryItemValue("mapi2l") == table.mapi2l;
    });
    // kind may point past the table until this test has passed, so it must not be used earlier.
    if (query.queryItemValue("pdoasd") != m_token || query.queryItemValue("bge546") != m_companyId
        || kind == std::end(documentTables))
        return refusal;

    RemoteConnection database(m_account.connectionString());
    return query.queryItemValue("sn8xd1") == "1" ? cancel(database, *kind, query)
                                                 : issue(database, *kind, query, stamping);
}

} // namespace dolvex::crm
