#include "ui/shell/commands.h"

#include "ui/sales/customer_lookup.h"
#include "ui/sales/price_list.h"
#include "ui/sales/sale_form.h"

namespace dolvex {
namespace {

constexpr char caption[] = "Zenthora";

bool maySell(Context& context, const QString& refusalCaption)
{
    if (context.station.user.sys_lcotiza >= 1)
        return true;
    context.desktop.tell(
        "Su cuenta no lo autoriza a abrir este módulo. Consulte con el administrador del sistema.",
        refusalCaption, Icon::None);
    return false;
}

} // namespace

void SetMainCaption(Context& context)
{
    context.desktop.window().setWindowTitle(context.station.run.TITULO_APLICACION.trimmed());
}

bool requirePointOfSale(Context& context)
{
    if (!context.station.settings.isPointOfSale())
        tellPrintingOnly(context);
    return context.station.settings.isPointOfSale();
}

void tellPrintingOnly(Context& context)
{
    context.desktop.tell(
        "El Sistema esta configurado para Operar en Modalidad de Solo Impresion de Documentos", caption);
}

void openSaleForm(Context& context, const QString& refusalCaption)
{
    if (context.desktop.findWindow("frmCotiza") || !maySell(context, refusalCaption))
        return;
    pventa(context);
}

void openPriceList(Context& context)
{
    if (!context.desktop.findWindow("FRMLISTAPRECIOS"))
        lprods2(context);
}

void openCustomers(Context& context)
{
    if (context.desktop.findWindow("kzFrmClie") || !maySell(context, caption))
        return;
    clientes(context);
}

bool askToLeave(Context& context)
{
    return context.desktop.confirm("¿Desea salir del programa?", caption);
}

void SalidaDelSistema(Context& context)
{
    if (!askToLeave(context))
        return;
    context.station.run.lSalir = true;
    context.desktop.releaseEventLoop();
}

} // namespace dolvex
