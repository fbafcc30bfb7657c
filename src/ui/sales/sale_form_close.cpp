// The end of a sale: close, upload, ticket, and on to the next.

#include "sales/closing.h"
#include "sales/sale_states.h"
#include "station/errhand.h"
#include "sync/pending_sales.h"
#include "ui/printing/ticket.h"
#include "ui/sales/sale_form.h"

namespace dolvex {

bool SaleForm::namesCustomer()
{
    if (!sale().get("empresa").isEmpty())
        return true;
    desktop().tell("Se necesita que primero indique el nombre del cliente.", "Faltan Datos");
    return false;
}

void SaleForm::print()
{
    if (namesCustomer())
        repoform(Output::Printer);
}

void SaleForm::repoform(Output sTipoRepo)
{
    const auto number = [this] { return sale().get("numcot1").integer(); }; // the upload may change it
    if (!closeSale(station(), number(), m_till))
        return;

    // Whatever becomes of the upload, the sale is closed and the customer waits for the ticket.
    if (stateOf(sale().row()) == SaleState::Pending)
        attempt(station(), [&] { SubeOperacionDeVenta(station(), number(), m_till); });
    desktop().clearNotice();
    Refresh();
    printTicket(context(), number(), sTipoRepo,
                m_till == Till::Current ? SecondCopy::AsSet : SecondCopy::Never);

    station().run.nPendientes = countPendingSales(station().fendro());
    if (!offerToConnectAndUpload(station(), m_till))
        return;
    desktop().clearNotice();
    Refresh();
    // Payment and change stay with the closed sale; the boxes are cleared by showing the next.
    if (m_till == Till::Current)
        desktop().keyboard().queue(Qt::CTRL | Qt::Key_N);
}

} // namespace dolvex
