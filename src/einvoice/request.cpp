#include "einvoice/request.h"

#include "platform/net/http.h"

#include <QRegularExpression>

namespace dolvex::einvoice {
namespace {

qsizetype nthIndexOf(const QString& text, QChar mark, int count)
{
    qsizetype index = -1;
    do {
        index = text.indexOf(mark, index + 1);
    } while (index >= 0 && --count > 0);
    return index;
}

} // namespace

QString Reply::value(int position) const
{
    const qsizetype colon = nthIndexOf(body, ':', position);
    const qsizetype comma = nthIndexOf(body, ',', position);
    return colon >= 0 && comma > colon ? body.sliced(colon + 1, comma - colon - 1).trimmed() : QString();
}

Reply request(const Station& station, Endpoint endpoint, const Query& query)
{
    HttpRequest get{.host = station.settings.cfg_host,
                    .path = endpoint == Endpoint::Stamping ? "/tulmo/api_cfdi.php" : "/tulmo/api.php",
                    .query = {{"pdoasd", station.installation.documentToken},
                              {"bge546", station.connection.idempresa.trimmed()}}};
    get.query.insert(get.query.end(), query.begin(), query.end());

    // An error page has colons and commas too, and what stands between them is no folio.
    static const QRegularExpression markup("<[A-Za-z!/?]");
    const QString body = QString::fromUtf8(httpGet(get));
    return {body.contains(markup) ? QString() : body};
}

} // namespace dolvex::einvoice
