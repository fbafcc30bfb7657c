/*
 * Builds the menu bar from a table of `Bar` values and holds the small commands behind some of its
 * entries. `pads()` describes the whole tree, `newPopup()` turns one popup and, by recursion, its
 * inner popups into menus, and `createMainMenu()` hangs them on the bar. A chosen entry runs its
 * action later through the desktop, with the context as its argument. Conditions on an entry are
 * asked anew when its menu opens, so the answers follow the user, the mode and the open forms.
 */
#include "ui/shell/main_menu.h"

#include "printing/report_validation.h"
#include "sales/sale_states.h"
#include "sales/working_tables.h"
#include "sync/menu_procedures.h"
#include "ui/desktop/looks.h"
#include "ui/printing/export_dialog.h"
#include "ui/printing/report_chooser.h"
#include "ui/reports/printer_setup.h"
#include "ui/shell/about_box.h"
#include "ui/shell/commands.h"
#include "ui/shell/console.h"
#include "ui/shell/home_panel.h"
#include "ui/shell/login_dialog.h"
#include "ui/shell/maintenance_form.h"
#include "ui/shell/settings_dialog.h"
#include "ui/shell/shift_dialog.h"

#include <QMenuBar>

namespace dolvex {
namespace {

// Logs in another user while the program keeps running. `oMenuP` must point to a `botones`,
// because the cast is not checked at run time.
void IniciaNuevoUsuario(Context& context)
{
    auto* panel = static_cast<botones*>(context.oMenuP);
    panel->setButtonsVisible(false);
    closeConsole(context);
    setConsoleKey(context, false); // global keys stay live under the login
    passw(context);
    // With `lSalir` set the event loop is released, and the buttons stay hidden and the console
    // key off.
    if (context.station.run.lSalir)
        return context.desktop.releaseEventLoop();
    SetMainCaption(context);
    setConsoleKey(context, context.station.user.sys_nivusuario == 1);
    panel->setButtonsVisible(true);
    context.desktop.focusActiveForm();
}

void EliminaOperacionesVentas(Context& context)
{
    Desktop& desktop = context.desktop;
    // Both questions must be answered with yes; a no to the first skips the second.
    if (!desktop.confirm(
            "¿Desea eliminar las opearaciones de Venta que ya estan Actualizadas en el Zenthora CRM Web?",
            "Punto de Venta ", Answer::No)
        || !desktop.confirm(
            "Para eliminar las Operaciones es necesario que no haya ningún usuario Usando el Sistema. "
            "¿Desea Continuar?",
            "Punto de Venta", Answer::No))
        return;
    deleteFinishedSales(context.station.fendro());
    desktop.tell("Operaciones Eliminadas Satisfactoriamente", "Punto de Venta", Icon::Information);
}

/// Under an open form the tables are left alone: opened anew, they would show it another sale.
void ValidaInformes(Context& context)
{
    Station& station = context.station;
    // Asked once and kept, so that closing and reopening the tables go together even if the list
    // of forms changes in between.
    const bool atHome = context.desktop.forms().empty();
    if (atHome)
        station.areas.closeAll();
    ValidaRepos2(station, context.desktop.guard());
    if (atHome)
        AbreTodosLosArchivos(station);
}

// The level comes from the connection as text, so it is trimmed before the comparison: a 1 with
// spaces around it still counts.
bool isAdministrator(const Context& context)
{
    return context.station.connection.dbNivel.trimmed() == "1";
}

// A lower number means more rights: levels 1 and 2 may use the console, level 3 may not.
bool mayUseTheConsole(const Context& context)
{
    return context.station.user.sys_nivusuario <= 2;
}

bool sells(const Context& context)
{
    return !context.station.settings.isPrintingOnly();
}

bool hasNoFormOpen(const Context& context)
{
    return context.desktop.forms().empty();
}

/// A bar with bars of its own is a pop-up.
struct Bar {
    // The short entries in `pads()` name no fields and rely on this order; moving a field would
    // put their values in the wrong place.
    const char* caption;
    // Stays null in a popup, where `newPopup()` connects nothing to `triggered`.
    void (*action)(Context&) = nullptr;
    bool (*isAvailable)(const Context&) = nullptr; ///< Asked each time that the bar is shown.
    const char* message = "";
    const char* picture = nullptr;
    // Becomes the object name of a popup; for a plain entry it is not read.
    const char* name = "";
    std::vector<Bar> bars;
};

std::vector<Bar> pads()
{
    const Bar sincroniza{.caption = "&Sincronizar Información",
                         .isAvailable = sells,
                         .name = "sincroniza",
                         .bars = {{"Subir Operaciones de Ventas",
                                   [](Context& context) { SubeOperacionesVentas(context.station); }},
                                  {"Actualizacion Manual de Catalogos",
                                   [](Context& context) { ActualizaCatalogosManual(context.station); }}}};
    const Bar mantenimie{.caption = "&Mantenimiento",
                         .isAvailable = sells,
                         .name = "mantenimie",
                         .bars = {{"&Eliminar Operaciones de Ventas", EliminaOperacionesVentas},
                                  {"&Base de datos y reconstruccion de indices", ReconstruyeIndices}}};
    return {
        {.caption = "&Iniciar",
         .name = "iniciar",
         .bars = {{"&Iniciar como nuevo Usuario", IniciaNuevoUsuario}, {"Cambio de turno", turno}}},
        {.caption = "&Reportes",
         .name = "reportes",
         .bars = {{.caption = "&Informes...",
                   .action = [](Context& context) { repos1(context); },
                   .message = "Abre el Módulo de Control de Informes y Reportes",
                   .picture = "informe"},
                  {.caption = "&Especificar Impresora",
                   .action = [](Context& context) { setUpPrinter(context.desktop, context.station); },
                   .message = "Permite configurar o cambiar la impresora predeterminada",
                   .picture = "inicio_impresion"}}},
        {.caption = "R&espaldos",
         .name = "respaldos",
         .bars = {{.caption = "&Importar Informacion desde Servidor",
                   .action = exportar,
                   .isAvailable = isAdministrator,
                   .message = "Recupera Informacion de la Base de Datos desde el Servidor"}}},
        {.caption = "&Configuración",
         .name = "configurac",
         .bars = {{"&Configuración del Sistema", config},
                  sincroniza,
                  mantenimie,
                  {"&Validación de Informes y Reportes", ValidaInformes},
                  {"&Depurador", depura, mayUseTheConsole},
                  {"&Acerca de....", intro2}}},
        {.caption = "&Salida",
         .name = "salida",
         .bars = {{"&Salida", SalidaDelSistema, hasNoFormOpen, "Cierra el  Sistema", "inicio_salida"}}},
    };
}

QMenu* newPopup(Context& context, const Bar& popup, QWidget* parent)
{
    auto* menu = new QMenu(popup.caption, parent);
    menu->setObjectName(popup.name);
    for (const Bar& bar : popup.bars) {
        // An entry without bars becomes an action; otherwise this function calls itself, and the
        // inner menu becomes a child of this one.
        QAction* entry =
            bar.bars.empty() ? menu->addAction(bar.caption) : menu->addMenu(newPopup(context, bar, menu));
        entry->setStatusTip(bar.message);
        if (bar.picture)
            entry->setIcon(picture(bar.picture));
        if (bar.isAvailable) {
            // Tied to the menu that holds the entry, not to the entry itself, so opening
            // Configuración on a station that only prints greys out Mantenimiento before it is
            // seen. The function pointer is copied, because the table from `pads()` is gone by
            // then.
            QObject::connect(menu, &QMenu::aboutToShow, entry,
                             [&context, entry, isAvailable = bar.isAvailable] {
                                 entry->setEnabled(isAvailable(context));
                             });
        }
        if (bar.bars.empty()) {
            // Once the menu has closed and given the keyboard back.
            QObject::connect(entry, &QAction::triggered, entry, [&context, action = bar.action] {
                context.desktop.defer(context.desktop.window(), [&context, action] { action(context); });
            });
        }
    }
    return menu;
}

} // namespace

void createMainMenu(Context& context)
{
    // Only entries inside a menu have their `isAvailable` asked; on a pad itself it would have no
    // effect.
    QMenuBar& bar = context.desktop.menus().bar();
    for (const Bar& pad : pads())
        bar.addMenu(newPopup(context, pad, &bar));
}

} // namespace dolvex
