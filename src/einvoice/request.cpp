#include "einvoice/request.h"

#include "platform/net/http.h"
#include "station/crm_reply.h"

#include <QRegularExpression>

namespace dolvex::einvoice {

QString Reply::value(int position) const
{
    return CampoDeRespuesta(body, position).trimmed();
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
