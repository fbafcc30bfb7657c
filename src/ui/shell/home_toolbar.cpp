/*
 * Builds a bar of five pictures, each of which starts one command, and keeps the connection
 * picture up to date. The actions hold the context by reference, so the context must outlive the
 * bar. The connection button alone calls back into the class, since its work ends in a change to
 * its own picture through `m_monitor`.
 */
#include "ui/shell/home_toolbar.h"

#include "station/connection_monitor.h"
#include "ui/printing/print_forms.h"
#include "ui/shell/commands.h"
#include "ui/shell/home_panel.h"

#include <QToolButton>

namespace dolvex {

botones2::botones2(Context& context)
    : ToolBar(context, "Toolbar1")
{
    setIconSize({32, 32});
    addSeparator();
    // Returns the button's QAction so that its picture can still be changed after the bar is
    // built; only the connection button keeps it.
    const auto add = [this](const char* member, const char* pictureName, const char* tip,
                            Guard::Step action) {
        QAction* command = addButton(member, pictureName, tip, std::move(action))->defaultAction();
        addSeparator();
        return command;
    };
    add("Image3", "inicio_venta", "Punto de Venta, Impresión de Tickets",
        [&context] { openSaleForm(context, "Cintral"); });
    add("Image1", "inicio_precios", "Lista de Precios", [&context] { openPriceList(context); });
    add("Image2", "inicio_impresion", "Impresion de Facturas,Remisiones", [&context] { tipoimp(context); });
    m_monitor = add("Image4", "", "", [this] { monitorConnection(); });
    m_monitor->setIcon(connectionPicture(context.station.connection.lconconexioninternet));
    add("Image7", "inicio_salida", "Salida de la Aplicación", [&context] { SalidaDelSistema(context); });
}

void botones2::monitorConnection()
{
    Station& station = context().station;
    const auto showState = [&] {
        m_monitor->setIcon(connectionPicture(station.connection.lconexioncloud != nullptr));
    };
    // Shown before the offer and again after it, since going online can change the connection
    // while this method runs.
    showState();
    context().desktop.window().setNotice(connectionStatus(station), QPoint(10, 17));
    offerToGoOnline(station, LoginHost::Default);
    showState();
}

} // namespace dolvex
