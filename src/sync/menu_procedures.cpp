/*
 * Runs the two synchronisations that a user starts by hand: sending the pending sales and
 * downloading the catalogues. Both first pass the same gate, which checks the internet flag and
 * asks for confirmation. The upload applies the CRM's change log before it sends the sales, then
 * tells how many arrived and why others were refused. The download works on the containers in the
 * remote folder, which it attaches anew after closing all work areas.
 */
#include "sync/menu_procedures.h"

#include "base/text.h"
#include "sales/working_tables.h"
#include "station/connection.h"
#include "station/folders.h"
#include "sync/catalogue_download.h"
#include "sync/change_log.h"
#include "sync/pending_sales.h"

#include <QRegularExpression>
#include <QScopedValueRollback>

#include <algorithm>

namespace dolvex {
namespace {

constexpr char refusalCaption[] = "Sincronización de Informacion";

bool mayStart(Station& station, const QString& areYouSure)
{
    Prompter& prompter = station.prompter;
    if (!station.connection.lconconexioninternet) {
        prompter.tell(
            "Se ha detectado que No cuenta con Conexion a Internet, el proceso no puede realizarse.",
            refusalCaption);
        return false;
    }
    const QString question = areYouSure + " El procedimiento puede tardar algunos minutos. ¿Desea Continuar?";
    // The same question comes twice under different captions, with No as the default; the second
    // appears only after a yes to the first.
    return prompter.confirm(question, "Sincronización de Información", Answer::No)
           && prompter.confirm(question, "Confirmación del Procedimiento", Answer::No);
}

/// The driver and the server put their names in brackets before the server's own words.
QString crmWords(const QString& message)
{
    // Only the brackets at the start go: `[Driver][Server] Duplicate entry [x]` becomes `Duplicate
    // entry [x]`.
    static const QRegularExpression names(R"(^(\s*\[[^\]]*\])+\s*)");
    return QString(message).remove(names);
}

/// A sale that the CRM refuses is refused again at every run, so the user is told why it stays pending.
/// Sales refused for the same reason share a line.
void tellRefusedSales(Prompter& prompter, const std::vector<UploadResult>& refused)
{
    std::vector<std::pair<Refusal, QStringList>> reasons;
    for (const UploadResult& sale : refused) {
        for (const Refusal& refusal : sale.refusals) {
            const Refusal told{refusal.table, crmWords(refusal.reason)};
            // Reasons are compared without their bracketed prefixes, and they stay in the order in
            // which they first appeared. Sales 12 and 15 with one reason give a single line that
            // starts with `Ventas 12, 15`.
            auto reason = std::ranges::find(reasons, told, &decltype(reasons)::value_type::first);
            if (reason == reasons.end())
                reason = reasons.insert(reasons.end(), {told, {}});
            reason->second.append(QString::number(sale.numcot1));
        }
    }
    if (reasons.empty())
        return;
    QStringList lines;
    for (const auto& [refusal, sales] : reasons) {
        lines.append(QString("%1 %2 (tabla %3): %4")
                         .arg(sales.size() == 1 ? "Venta" : "Ventas", sales.join(", "), refusal.table,
                              refusal.reason));
    }
    prompter.tell("El CRM rechazó estas Operaciones de Ventas, que siguen pendientes:\r" + lines.join('\r'),
                  "Actualizacion de Información");
}

bool makeSureOfTheConnection(Station& station)
{
    if (isConnectionAlive(station))
        return true;
    // A configured host replaces the one in use, but only once the connection is found dead; a
    // live one is kept as it is.
    if (!isBlank(station.settings.cfg_host))
        station.connection.dbHost = hostWithoutPort(station.settings.cfg_host);
    station.prompter.notice("Restableciendo Conexion... ");
    return reconnect(station);
}

} // namespace

void SubeOperacionesVentas(Station& station)
{
    if (!mayStart(station, "¿Esta Usted Seguro(a)? De realizar una Sincronización de la Información.")
        || !station.connection.lconexioncloud)
        return;

    station.prompter.notice("Subiendo los datos... ");
    // While this is true, the timer's `connectprg` returns at once. The rollback restores the old
    // value on every way out, exceptions included.
    const QScopedValueRollback uploading(station.run.lactualizandomanual, true);
    // Without a connection this stays as it starts, and the closing message still appears.
    PendingUpload upload;
    if (makeSureOfTheConnection(station)) {
        station.prompter.notice("Conexión Establecida ....");
        // `Leave` spares the upload a remote query for each cached user and currency.
        AplicaBitacoraDeCambios(station, remoteExecute(station, lastChangeQuery).first("mid").integer(),
                                UsersAndRates::Leave);
        upload = uploadPendingSales(station);
    }
    station.prompter.clearNotice();
    station.prompter.tell("Operaciones de Ventas Actualizadas:" + QString::number(upload.arrived),
                          "Actualizacion de Información");
    tellRefusedSales(station.prompter, upload.refused);
}

void ActualizaCatalogosManual(Station& station)
{
    if (!mayStart(station,
                  "¿Esta Usted Seguro(a)? de realizar la actualización manual de los Catálogos del Sistema."))
        return;

    // The areas are closed before the check, so they stay closed when no container is found.
    station.areas.closeAll();
    if (!holdsContainer(station.folders.data_remotepath, "fendro")) {
        return station.prompter.tell(
            "No se puede hacer uso de la base de datos el proceso no puede realizarse.", refusalCaption);
    }
    // Opened where start-up found it, as on the local route, whose own folder need not hold a container.
    station.attachContainersIn(station.folders.data_remotepath);
    AbreTodosLosArchivos(station);
    // The day's mark is not consulted here, but a whole run sets it, which spares a later start-up
    // on the same day its own download.
    DescargaCatalogos(station);
}

} // namespace dolvex
