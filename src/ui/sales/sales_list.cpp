/*
 * Builds the columns of the sale list and the tools above it, which choose its order and search it
 * by number. Leaving the number box runs the search over `cot1` in the order of the chosen kind of
 * number. An exact hit clears the box and turns to the first page; a miss stays on the list. Both
 * refresh the form.
 */
#include "ui/sales/sales_list.h"

#include "sales/sale_states.h"
#include "ui/framework/controls/choices.h"
#include "ui/sales/till_controls.h"

#include <QBoxLayout>
#include <QTabWidget>

namespace dolvex {
namespace {

QColor colourOf(const Row& sale)
{
    // An uploaded sale is green only if it has a number above 0. Pending ones are yellow, and
    // whatever remains, an uploaded sale without a number included, is red.
    const SaleState state = stateOf(sale);
    if (state == SaleState::Uploaded && sale["ncot1"].integer() > 0)
        return tint::green;
    return state == SaleState::Pending ? tint::yellow : tint::red;
}

/// A miss leaves the list on the sale whose number comes next.
void findSale(kzformtab& form, TextBox& box, const QString& tag)
{
    // The box also loses the focus when a new sale turns the page, and that sale must stay the current one.
    if (!box.isVisible())
        box.setControlValue(0);
    const Value number = box.controlValue();
    if (number.isEmpty())
        return;

    Table& sales = form.station().areas.select("cot1");
    const std::optional<Row> reached = sales.reader().orderedBy(tag).firstFrom(number);
    // With sales 118 and 125, a search for 120 goes to 125 and keeps 120 in the box; a search for
    // 130 goes to the end.
    reached ? sales.go(reached->recno) : sales.goEnd();
    if (reached && (*reached)[tag] == number) {
        box.setControlValue(0);
        form.pages().setCurrentIndex(0);
    }
    form.Refresh();
}

} // namespace

std::vector<GridColumn> salesListColumns()
{
    return {
        {.header = "#", .width = 16, .value = shownNumber, .background = colourOf},
        {.field = "fcot1", .header = "Fecha", .width = 12, .background = colourOf},
        {.field = "total", .header = "Total", .mask = moneyMask, .width = 16, .background = colourOf},
        {.field = "empresa", .header = "Cliente", .stretches = true, .background = colourOf},
    };
}

void addSalesListTools(kzformtab& form)
{
    Context& context = form.context();
    // Captions and index tags pair up by position.
    auto* order = new kzcomboindices(context, {"Nº de Control", "Fecha del Registro", "Nº de Referencia"},
                                     {"ncot1", "COTSERV3", "numcot1"});

    auto* kind = new kzcombo(context, ControlSource::own(1));
    kind->setRows({"Nº Ctrl.", "Nº de Referencia"});
    kind->setToolTip("Seleccione el tipo de documento a buscar");
    auto* number = new TextBox(context, ControlSource::own(0), {.mask = u"999999999999999999"});
    number->setToolTip("Escriba el Nº del documento a localizar y oprima [ENTER]");
    // The box and the combo are captured as pointers, the form by reference, so the form must
    // outlive the box.
    number->onLeave = [=, &form] {
        findSale(form, *number, kind->currentIndex() == 0 ? "ncot1" : "numcot1");
    };

    auto* row = new QHBoxLayout;
    form.listLayout().insertLayout(0, row);
    row->addWidget(new kzlabel("Selección de índices"));
    row->addWidget(order);
    row->addStretch();
    row->addWidget(kind);
    row->addWidget(number);
}

} // namespace dolvex
