/*
 * Two independent helpers for issuing documents. One copies the stamp balance from the remote
 * database into the local `timbres` row and the edition's fields, and the other writes a base64
 * image to disk.
 */
#include "base/runtime_error.h"
#include "einvoice/einvoice.h"
#include "platform/system/files.h"
#include "station/connection.h"

#include <QRegularExpression>
#include <QScopeGuard>

namespace dolvex {

// Any early return leaves the row and the edition's fields as they were.
void Timbres(Edition& edition)
{
    Station& station = edition.station;
    if (!GetParametersConnectionTULMO(station))
        return;
    station.prompter.notice("Buscando timbres...");
    // Takes the notice down on every way out, the early returns included.
    const auto notice = qScopeGuard([&station] { station.prompter.clearNotice(); });
    if (!AbreConexionRemota(station))
        return;
    const RemoteResult account =
        remoteExecute(station, "SELECT timbres, timusados, test FROM pacs WHERE npac = 3");
    if (account.rows.empty())
        return;

    const qint64 bought = account.first("timbres").integer();
    const qint64 used = account.first("timusados").integer();
    const qint64 test = account.first("test").integer();
    // In test mode, or with nothing bought, none are available. Otherwise 500 bought and 120 used
    // leave 380.
    const qint64 available = test < 1 && bought > 0 ? bought - used : 0;

    Table& balance = edition.areas.onlyRow("timbres");
    balance.replace({{"comprados", bought}, {"usados", used}, {"pendientes", available}, {"test", test}});
    edition.tim_comprados = bought;
    edition.tim_usados = used;
    edition.tim_pendientes = available;
    edition.tim_test = test;
}

void decodeImage64(const QString& ctext, const QString& carch, const QString& cexten, const QString& cpath)
{
    // The name is a document's number, which comes from the server.
    static const QRegularExpression pathMarks(R"([/\\:[:cntrl:]])");
    // "A/12" with "png" becomes "A_12.png". The folder is simply put in front, so `cpath` must end
    // with its separator.
    const QString name = QString(carch.trimmed() + '.' + cexten).replace(pathMarks, "_");
    try {
        writeFile(cpath + name, QByteArray::fromBase64(ctext.toLatin1()));
    } catch (const RuntimeError&) {
        // The document is issued all the same, and its row or the web CRM still has the image.
    }
}

} // namespace dolvex
