#include "sync/menu_procedures.h"

#include "base/text.h"
#include "sales/working_tables.h"
#include "station/connection.h"
#include "station/folders.h"
#include "sync/catalogue_download.h"
#include "sync/change_log.h"
#include "sync/pending_sales.h"

#include <QScopedValueRollback>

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
    return prompter.confirm(question, "Sincronización de Información", Answer::No)
           && prompter.confirm(question, "Confirmación del Procedimiento", Answer::No);
}

bool makeSureOfTheConnection(Station& station)
{
    if (isConnectionAlive(station))
        return true;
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
    const QScopedValueRollback uploading(station.run.lactualizandomanual, true);
    int arrived = 0;
    if (makeSureOfTheConnection(station)) {
        station.prompter.notice("Conexión Establecida ....");
        AplicaBitacoraDeCambios(station, remoteExecute(station, lastChangeQuery).first("mid").integer(),
                                UsersAndRates::Leave);
        arrived = uploadPendingSales(station);
    }
    station.prompter.clearNotice();
    station.prompter.tell("Operaciones de Ventas Actualizadas:" + QString::number(arrived),
                          "Actualizacion de Información");
}

void ActualizaCatalogosManual(Station& station)
{
    if (!mayStart(station,
                  "¿Esta Usted Seguro(a)? de realizar la actualización manual de los Catálogos del Sistema."))
        return;

    station.areas.closeAll();
    if (!holdsContainer(station.folders.data_remotepath, "fendro")) {
        return station.prompter.tell(
            "No se puede hacer uso de la base de datos el proceso no puede realizarse.", refusalCaption);
    }
    // Opened where start-up found it, as on the local route, whose own folder need not hold a container.
    station.attachContainersIn(station.folders.data_remotepath);
    AbreTodosLosArchivos(station);
    DescargaCatalogos(station);
}

} // namespace dolvex
