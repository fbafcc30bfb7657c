/*
 * Sends closed sales to the CRM and writes back what came of it. Both the close and the run over
 * the pending sales work under one file lock per container, hand sale numbers to uploadSale one at
 * a time, and pass the results to record. The close sends its own sale first and lets go of the
 * lock before partsyncro starts, because that run takes the same lock itself.
 */
#include "sync/pending_sales.h"

#include "platform/system/file_lock.h"
#include "platform/tables/transaction.h"
#include "sales/sale_states.h"
#include "station/connection.h"
#include "sync/sale_upload.h"

#include <QScopedValueRollback>

namespace dolvex {
namespace {

/// Results are written to the disk in groups. One that a crash loses costs nothing: the sale is found whole.
constexpr size_t resultsPerCommit = 50;

/// Two stations that share a container would each take the other's unfinished upload for a leftover.
FileLock uploadLock(Station& station)
{
    return FileLock(station.fendro().path() + "-subida");
}

void record(Station& station, const std::vector<UploadResult>& results)
{
    Container& fendro = station.fendro();
    if (!results.empty()) {
        Transaction transaction(fendro, ErrorNumber::RecordInUse);
        for (const UploadResult& result : results)
            recordUpload(fendro, result);
        transaction.commit();
    }
    // Counted even when there are no results, so that a run that found the lock taken still brings
    // the number up to date.
    station.run.nPendientes = countPendingSales(fendro);
}

// Without the lock the result holds only the local number. Its ncot1 of 0 makes recordUpload write
// nothing and keeps the caller from starting on the other sales.
UploadResult uploadJustClosed(Station& station, qint64 numcot1, Till till)
{
    const UploadRoad road = till == Till::Current ? UploadRoad::Close : UploadRoad::OlderClose;
    const FileLock lock = uploadLock(station);
    const UploadResult result =
        lock.isOurs() ? uploadSale(station, numcot1, road) : UploadResult{.numcot1 = numcot1};
    record(station, {result});
    return result;
}

/// The older till knows only MySQL's usual port.
bool connectFrom(Till till, Station& station, bool (*connect)(Station&))
{
    QString& port = station.connection.dbPort;
    // The port is changed in the station itself, as that is all connect is given, and goes back to
    // its old value on return, whether or not connect succeeded.
    const QScopedValueRollback usual(port, till == Till::Older ? QString("3306") : QString(port));
    return connect(station);
}

bool connectAgain(Station& station, Till till)
{
    station.prompter.notice(reconnectingNotice);
    const QScopedValueRollback reconnecting(station.run.lReestableciendoConexion, true);
    loadMissingParameters(station);
    const bool connected = connectFrom(till, station, AbreConexionRemota);
    station.prompter.notice(connected ? "On line " : notReconnectedNotice);
    return connected;
}

} // namespace

void SubeOperacionDeVenta(Station& station, qint64 numcot1, Till till)
{
    if (!isOnline(station.connection))
        return;
    station.prompter.notice("Sincronizando Información...");
    if (!isConnectionAlive(station)) {
        station.prompter.notice("Restableciendo Conexion... ");
        if (!connectFrom(till, station, reconnect))
            return;
    }

    const UploadResult result = uploadJustClosed(station, numcot1, till);
    // An id is enough here, even if the sale is not whole: when the CRM takes the header but
    // refuses a line, the other sales still get their turn.
    if (result.ncot1 != 0 && !result.linkLost)
        partsyncro(station);
}

void partsyncro(Station& station)
{
    if (!isOnline(station.connection))
        return;
    const QScopedValueRollback uploading(station.run.lactualizandoauto, true);
    uploadPendingSales(station);
}

PendingUpload uploadPendingSales(Station& station)
{
    const FileLock lock = uploadLock(station);
    std::vector<UploadResult> results;
    PendingUpload upload;
    // The lock is held for the whole run. Without it the list is empty, and only the count below
    // is done.
    for (const qint64 numcot1 : lock.isOurs() ? salesToUpload(station.fendro()) : std::vector<qint64>()) {
        const UploadResult result = results.emplace_back(uploadSale(station, numcot1, UploadRoad::Pending));
        if (result.whole)
            ++upload.arrived;
        else if (!result.refusals.empty())
            upload.refused.push_back(result);
        // The result is already in the list, so an id that came back before the link broke is
        // still recorded below.
        if (result.linkLost)
            break;
        // With 120 sales this records after the 50th and the 100th, and the last 20 go below. The
        // exchange empties the list, so that no result is written twice.
        if (results.size() == resultsPerCommit)
            record(station, std::exchange(results, {}));
    }
    record(station, results);
    return upload;
}

bool offerToConnectAndUpload(Station& station, Till till)
{
    Connection& connection = station.connection;
    Prompter& prompter = station.prompter;
    if (connection.lconconexioninternet || !station.settings.cfg_setconinternet)
        return true;
    if (!prompter.confirm(
            "No cuenta con Conexión a Internet, ¿Desea Intentar Conectarse y subir sus Operaciones de Ventas?",
            "Punto de Venta ", Answer::No))
        return false;

    connection.lconconexioninternet = CheckConnection(station.installation);
    if (!connection.lconconexioninternet) {
        prompter.tell("Aún no cuenta con Conexión a Internet, Por favor Intentelo Nuevamete.",
                      "Punto de Venta");
        // Still having no internet gives true. Only a declined question or a failed reconnection
        // gives false.
        return true;
    }
    prompter.notice(internetIsBackNotice);
    if (!connection.lconexioncloud && !connectAgain(station, till))
        return false;

    prompter.notice("Subiendo Operaciones de Venta Pendientes.....");
    partsyncro(station);
    prompter.notice("Información Actualizada ........");
    return true;
}

} // namespace dolvex
