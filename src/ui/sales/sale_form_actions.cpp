// What the buttons and function keys of the sale form do.

#include "sales/capture.h"
#include "sales/sale_header.h"
#include "ui/sales/currency_dialog.h"
#include "ui/sales/customer_lookup.h"
#include "ui/sales/header_dialogs.h"
#include "ui/sales/lines_grid.h"
#include "ui/sales/price_list.h"
#include "ui/sales/sale_form.h"
#include "ui/sales/split_dialog.h"

namespace dolvex {

SalePage::Actions SaleForm::pageActions()
{
    // A function key may come while the list of sales is in front, or in the middle of an edit.
    const auto onSale = [this](const Guard::Step& action) -> Guard::Step {
        return [this, action] {
            if (showSale())
                action();
        };
    };
    const auto deleteLine = [this] {
        m_page->grid().deleteCurrentLine();
        Refresh();
        m_page->grid().setFocus();
    };
    const auto chooseCustomer = [this] {
        station().settings.cfg_change ? lookUpCustomer() : showDialog(m_customerKey, asicli);
    };
    const auto takeCustomerKey = [this](const QString& key) {
        const bool refused = !sale().eof() && confirmCustomerChange() && !takeCustomer(key);
        Refresh();
        if (refused) // the key of a customer who may not buy is not left in sight
            m_page->clearCustomerKey();
    };
    const auto paymentLeft = [this] {
        const bool taken = takePayment(context(), sale());
        Refresh();
        return taken;
    };
    return {
        .newSale = [this] { cmdNew(); },
        .addByCode = onSale([this] { addByCode(); }),
        .addByCatalogue = onSale([this] { addByCatalogue(); }),
        .deleteLine = onSale(deleteLine),
        .splitPayment = onSale([this] { splitPayment(); }),
        .print = onSale([this] { print(); }),
        .chooseCustomer = onSale(chooseCustomer),
        .lookUpCustomer = onSale([this] { lookUpCustomer(); }),
        .takeCustomerKey = takeCustomerKey,
        .takeCash = onSale([this] { takeCash(); }),
        .editNotes = onSale([this] { showDialog(m_notes, admobs); }),
        .lineEdited = [this] { Refresh(); },
        .paymentLeft = paymentLeft,
        .switchTax =
            [this](bool lCalculaIva) {
                if (showSale())
                    switchTax(lCalculaIva);
            },
        .showCredit = onSale([this] { showCredit(); }),
        .applyDiscount = onSale([this] { applyDiscount(); }),
        .assignOrder = onSale([this] { assignOrderNumber(); }),
        .assignRemission = onSale([this] { assignRemission(); }),
    };
}

// Items

/// Once, before the first item. False when the cashier was asked and chose none.
bool SaleForm::fixCurrency()
{
    if (sale().get("nmoneda").integer() > 0)
        return true;
    if (asksForCurrency(station().settings) && !tipomoneda(context()))
        return false;
    sale().replace(currencyFields(station().currency, station().settings));
    sale().commit();
    return true;
}

/// Through its key and not by a call, so that the stack stays flat however long the capture goes on.
void SaleForm::queueCodeEntry()
{
    desktop().keyboard().queue(Qt::ALT | Qt::Key_N);
}

void SaleForm::addByCode()
{
    if (!fixCurrency())
        return;
    // Over the buttons, where it hides neither the amounts of the lines nor the total.
    const QPoint corner = m_page->mapTo(parentWidget(), QPoint(m_page->width(), m_page->grid().y()));
    const std::optional<Item> item = m_codeEntry.lcodigo(corner);
    if (!item)
        return m_page->grid().setFocus();
    queueCodeEntry();
    takeItem(*item);
}

void SaleForm::addByCatalogue()
{
    if (const std::optional<qint64> nprod = lprods2(context()))
        takeItem({*nprod});
    m_page->grid().setFocus();
}

void SaleForm::takeItem(const Item& item)
{
    // A step of its own: after an error, a retry must store this item and not ask for another.
    const auto add = m_till == Till::Current ? addItem : addOlderItem;
    std::optional<qint64> line;
    perform([&] {
        if (fixCurrency())
            line = add(station(), Row(sale().row()), item.sCveAltaProd, item.nCveAltaProdCant, &m_totals);
    });
    if (!line)
        return;
    // The grid stops at the product's first line: that is where an earlier one of the same is found.
    Table& lines = m_page->grid().lines();
    const std::optional<Row> added = lines.reader().at(*line);
    const Filter same{"numcot1 = ? AND claveprod = ?", {(*added)["numcot1"], (*added)["claveprod"]}};
    const std::optional<Row> first =
        lines.reader().filteredBy(lines.reader().filter() && same).next(Direction::Forward);
    lines.go(first ? first->recno : *line);
    m_page->takeStoredTotals(); // the line went to the disk with them
    Refresh();
}

// The customer

bool SaleForm::confirmCustomerChange()
{
    return sale().get("ncliente").integer() <= 0
           || desktop().confirm("Actualmente ya se tiene registrado a un cliente. ¿Desea Cambiarlo?",
                                "¿Cambiar Cliente?");
}

void SaleForm::lookUpCustomer()
{
    if (!station().settings.cfg_change) {
        return desktop().tell(
            "El cliente predeterminado no se puede cambiar. Consulte con el Administrador del Sistema.",
            pointOfSale);
    }
    if (confirmCustomerChange())
        takeCustomer(clientes(context()).value_or(0));
}

bool SaleForm::takeCustomer(const Value& nCveCliente)
{
    if (nCveCliente.isEmpty())
        return true;
    const Assignments customer = customerFields(station(), nCveCliente);
    sale().replace(customer);
    save();
    return !customer.empty();
}

// Payment

void SaleForm::splitPayment()
{
    if (m_till == Till::Current) {
        if (!desktop().confirm(
                "Esta seguro de indicar la formas de pago para esta operación?. Al realizar esta "
                "acción ya no podrá modificar la operación de venta.",
                "Punto de venta"))
            return;
    } else if (station().user.sys_nivusuario > 1 && !sale().get("remision").isEmpty()) {
        desktop().tell(
            "La operación de Venta ya fue remisionada, para cambiar una forma de pago Consulte con el "
            "Administrador",
            pointOfSale);
    }
    form_pgo(context(), sale().get("numcot1").integer());
    if (sale().get("pago").decimal() > 0) // the cash received before the split now covers only its part
        computeChange(station(), sale());
    Refresh();
}

void SaleForm::takeCash()
{
    if (pagos(context()) > 0)
        computeChange(station(), sale());
    Refresh();
}

void SaleForm::showDialog(QPointer<Form>& dialog, std::unique_ptr<Form> (*make)(Context&))
{
    if (dialog && dialog->isOpen())
        return desktop().activate(*dialog);
    std::unique_ptr<Form> made = make(context());
    dialog = made.get();
    desktop().show(std::move(made));
}

} // namespace dolvex
