// What the controls do that the first page of the sale form carries but never shows.

#include "sales/orders.h"
#include "sales/profit.h"
#include "ui/sales/sale_form.h"

namespace dolvex {

void SaleForm::switchTax(bool lCalculaIva)
{
    calculaiva(station().fendro(), station().settings, sale().get("numcot1").integer(), lCalculaIva);
    Refresh();
}

/// No receivables window exists on this station to bring forward.
void SaleForm::showCredit()
{
    namesCustomer();
}

void SaleForm::applyDiscount()
{
    if (hasMixedTaxRates(station().fendro(), sale().get("numcot1").integer())) {
        desktop().tell("No se pueden aplicar cargos o abonos automáticos cuando existen partidas con "
                       "diferentes % de IVA.",
                       "% de IVAs múltiples");
    }
    Refresh();
}

bool SaleForm::hasLine(const QString& refusal)
{
    if (hasLines(station().fendro(), sale().get("numcot1").integer()))
        return true;
    desktop().tell(refusal, "Faltan Datos");
    return false;
}

void SaleForm::assignOrderNumber()
{
    if (!namesCustomer() || !hasLine("Se necesita que primero indique el producto."))
        return;
    assignOrder(station(), sale());
    Refresh();
}

/// A remission takes the goods out of a stock that this station does not keep, and no profile here carries
/// the right to deliver them.
void SaleForm::assignRemission()
{
    if (!namesCustomer() || !hasLine("Se necesita que primero indique el producto que va a entregar."))
        return;
    desktop().tell("Esta opción no esta disponible para Usted. Para mayor información, consulte al "
                   "administrador del sistema.",
                   "Opción no disponible", Icon::Information);
}

} // namespace dolvex
