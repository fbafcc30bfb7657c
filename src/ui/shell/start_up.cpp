/*
 * Runs a station from its first window to its last. runStation passes one Context through the
 * steps of the startUp table, in order and each under the desktop's guard, then stays in the event
 * loop until lSalir is set, and shuts down. Later steps count on what earlier ones left in the
 * station: the connection state, the identity, the user and the settings. A step that cannot go on
 * calls onshut, whose exception keeps the rest of the step from running.
 */
#include "ui/shell/start_up.h"

#include "platform/system/host.h"
#include "sales/sale_states.h"
#include "station/connection.h"
#include "station/errhand.h"
#include "station/folders.h"
#include "station/identity.h"
#include "station/login.h"
#include "station/settings.h"
#include "sync/catalogue_download.h"
#include "ui/framework/forms/progress_window.h"
#include "ui/framework/toolbars/tool_bar.h"
#include "ui/printing/print_options.h"
#include "ui/shell/commands.h"
#include "ui/shell/console.h"
#include "ui/shell/data_folders_dialog.h"
#include "ui/shell/function_keys.h"
#include "ui/shell/home_panel.h"
#include "ui/shell/login_dialog.h"
#include "ui/shell/main_menu.h"
#include "ui/shell/mode_dialog.h"
#include "ui/shell/offline_login_dialog.h"
#include "ui/shell/settings_dialog.h"
#include "ui/shell/shift_dialog.h"

#include <QDir>
#include <QScopeGuard>
#include <QStatusBar>

namespace dolvex {
namespace {

[[noreturn]] void onshut()
{
    throw Shutdown();
}

void dressMainWindow(Context& context)
{
    SetMainCaption(context);
    context.desktop.window().statusBar()->hide();
    context.desktop.notice("Abriendo la Aplicación..");
    context.station.stack.InicStack();
}

void findFolders(Context& context)
{
    restoreFolders(context.station);
    context.desktop.notice("Preparando las herramientas del zenthora...");
}

void openContainer(Context& context)
{
    Station& station = context.station;
    station.attachContainers();
    // Where the container was found it is opened, whatever the route of the other files, and the
    // auxiliary one beside it.
    if (holdsContainer(station.folders.data_remotepath, "fendro"))
        station.attachContainersIn(station.folders.data_remotepath);
    else
        conecta(context, "fendro", "SHARED");
    // The result is dropped: the container is opened here so that a failure falls in this step,
    // which ends the run.
    station.fendro();
    station.areas.container("auxiliar"); // opened now, so that a damaged one is named before anything else
    SetPath(station);
}

void makeMenu(Context& context)
{
    context.oprogreso = new kzprogress(context.desktop);
    // As a child of the main window, the progress window is deleted with it.
    context.oprogreso->setParent(&context.desktop.window());
    context.oprogreso->hide();
    // Pairs with the pop in shutDown.
    context.desktop.menus().push();
    createMainMenu(context);
}

void identifyStation(Context& context)
{
    Station& station = context.station;
    // This answer picks the kind of login in logIn and is read again by leaveIfOffline, so the
    // check has to come before both.
    station.connection.lconconexioninternet = CheckConnection(station.installation);
    context.desktop.clearNotice();
    if (isFirstStart(station)) {
        const std::optional<WorkingMode> mode = sel_frm(context);
        if (!mode)
            onshut();
        createIdentity(station, *mode);
    }
    // Read after createIdentity, so a first start and a later one go on from the same stored
    // identity.
    readIdentity(station);
}

/// A failed download does not undo the login.
void syncro(Context& context)
{
    Station& station = context.station;
    if (!passw(context))
        onshut();
    attempt(station, [&] { downloadCataloguesOnceADay(station); });
    readProfile(station); // at a station's first login the profiles have only just come
}

// A station that is not a point of sale logs in with passw alone. A point of sale goes through
// syncro when online, and through passw2 against the cached users when offline. Offline with no
// cached users there is nobody to check against, so the run ends.
void logIn(Context& context)
{
    Station& station = context.station;
    if (!station.settings.isPointOfSale()) {
        if (!passw(context))
            onshut();
    } else if (station.connection.lconconexioninternet) {
        syncro(context);
    } else if (!hasCachedUsers(station)) {
        context.desktop.tell(
            "Se ha detectado que en este momento no cuenta con Conexión a Internet, y no se ha "
            "presentado ninguna actualización Anterior\r"
            " No hay Información que Procesar, Intente mas tarde",
            "Zenthora Punto de Venta");
        onshut();
    } else if (!passw2(context)) {
        onshut();
    }
    context.desktop.window().statusBar()->show();
    // Levels up to 2 get the console key and level 3 does not. The level is known only after the
    // login.
    setConsoleKey(context, station.user.sys_nivusuario <= 2);
}

void connectToTheCrm(Context& context)
{
    if (connectAtStartUp(context.station))
        registerStation(context.station);
}

void makeHome(Context& context)
{
    SetMainCaption(context);
    createToolbars(context);
    context.oMenuP = new botones(context);
    context.desktop.setHome(*context.oMenuP);
}

void loadSettings(Context& context)
{
    Station& station = context.station;
    // The dialog stands in for a missing settings file. The working mode and the settings row are
    // read in either case.
    if (!restoreSettingsFile(station))
        config(context);
    readWorkingMode(station);
    readSettingsRow(station);
}

// Has to follow loadSettings, because cfg_lsalidaautomatica is one of the settings.
void leaveIfOffline(Context& context)
{
    const Station& station = context.station;
    if (station.connection.lconconexioninternet || !station.settings.cfg_lsalidaautomatica)
        return;
    context.desktop.tell(
        "Se ha detectado que No cuenta con Conexion a Internet, se tiene configurada la Opción de "
        "Salida Automática.\r"
        "Por favor espere a que se reestablezca la conexión para que pueda Continuar Registrando "
        "sus Operaciones.",
        "Zenthora CRM PV");
    onshut();
}

void prepareForSelling(Context& context)
{
    Station& station = context.station;
    readCurrencySettings(station);
    // Counted ahead of the return below, so the number is set in every working mode.
    station.run.nPendientes = countPendingSales(station.fendro());
    if (!station.settings.isPointOfSale())
        return;
    // Asks only when the station has neither a shift name nor a number: a blank name with number 0
    // asks, a blank name with number 3 does not.
    if (station.settings.cfg_turno.trimmed().isEmpty() && station.settings.cfg_nturno <= 0)
        turno(context);
    bindFunctionKeys(context.desktop);
}

void openFirstForm(Context& context)
{
    context.station.settings.isPointOfSale() ? openSaleForm(context) : tipoimp4(context);
}

/// What becomes of the start-up when a step fails and the user chooses to go on.
enum Failure { GoesOn, EndsTheRun };

// The order is part of the logic. When connectToTheCrm fails, the start-up can go on to makeHome,
// but a failed logIn ends the run.
constexpr std::pair<void (*)(Context&), Failure> startUp[] = {
    {dressMainWindow, GoesOn},    {findFolders, GoesOn},           {openContainer, EndsTheRun},
    {makeMenu, EndsTheRun},       {identifyStation, EndsTheRun},   {logIn, EndsTheRun},
    {connectToTheCrm, GoesOn},    {makeHome, EndsTheRun},          {loadSettings, EndsTheRun},
    {leaveIfOffline, EndsTheRun}, {prepareForSelling, EndsTheRun}, {openFirstForm, GoesOn},
};

void shutDown(Context& context)
{
    Desktop& desktop = context.desktop;
    // Forms go first, because the tables they may be showing are closed further down.
    desktop.dismissAll();
    desktop.menus().pop();
    desktop.notice("Registrando salida de: " + workstationName());
    context.station.connection.lconexioncloud.reset();
    context.station.areas.closeAll();
    unbindFunctionKeys(desktop);
    setConsoleKey(context, false);
}

/// The main window's close box. Modal forms may be open, and whatever waits for them must not go on.
void closeMainWindow(Context& context)
{
    if (!askToLeave(context))
        return;
    const std::vector<Form*> forms = context.desktop.forms();
    // Asks the forms from last to first and stops at the first that refuses, which keeps the
    // station running with nothing shut down yet.
    if (!std::all_of(forms.rbegin(), forms.rend(), std::mem_fn(&Form::QueryUnload)))
        return;
    context.station.run.lSalir = true;
    shutDown(context);
    onshut();
}

} // namespace

void runStation(Context& context)
{
    Desktop& desktop = context.desktop;
    // Puts the working folder back on every way out, exceptions included.
    const auto leaveFolder = qScopeGuard([folder = QDir::currentPath()] { QDir::setCurrent(folder); });
    // Set before the first step runs, so that errors in the start-up reach errhand too. std::ref
    // keeps the handler on this station instead of a copy.
    desktop.guard().setHandler(std::bind_front(errhand, std::ref(context.station)));
    QObject::connect(&desktop.window(), &MainWindow::closeRequested, &desktop,
                     [&] { desktop.defer(desktop.window(), [&] { closeMainWindow(context); }); });

    for (const auto& step : startUp) {
        const bool done = desktop.guard().run([&] { step.first(context); });
        // The guard turns an exception inside a step into false, so the end of the program has to
        // be thrown anew from here.
        if (desktop.guard().isShuttingDown() || (!done && step.second == EndsTheRun))
            onshut();
    }
    while (!context.station.run.lSalir)
        desktop.runEventLoop();
    shutDown(context);
}

} // namespace dolvex
