/*
 * Lets the cashier spread the total of one sale over the payment forms. form_pgo makes that sale
 * the current row, has the split prepared and runs the dialog, which reads its number and total
 * from that row. The grid edits the amounts in `frm_pgo2` and adds them up beside the total.
 * Accepting checks the split, marks the sale and stores it.
 */
#include "ui/sales/split_dialog.h"

#include "sales/sale_header.h"
#include "sales/split.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/forms/base_form.h"
#include "ui/sales/till_controls.h"

#include <QGridLayout>

namespace dolvex {
namespace {

// Position of "importe" in the grid's list of columns; keep the two in step.
constexpr int amountColumn = 1;

class SplitDialog final : public kzforma0 {
public:
    /// The sale is the current row of `cot1`.
    SplitDialog(Context& context, bool editable)
        : kzforma0(context, "Forma de Pago", {"frm_pgo2"})
        , m_numcot1(sale().get("numcot1").integer())
        , m_total(sale().get("total").decimal())
    {
        setObjectName("FORMASPAGO");
        growText(*this);
        setTitleButtons({});
        takesScans = true;

        Table& split = station().areas.current();
        split.setOrder("numcot1");
        // Narrows the rows to this sale, so that neither the grid nor its sum takes in another
        // one's.
        split.setFilter({"numcot1 = ?", {m_numcot1}});
        m_grid =
            new kzgridcxc(context, "frm_pgo2",
                          {{.field = "formas", .header = "FORMA DE PAGO", .width = 30, .stretches = true},
                           {.field = "importe",
                            .header = "IMPORTE",
                            .mask = u"999,999,999.99",
                            .width = 16,
                            .readOnly = false,
                            .strict = true,
                            .onEdited = [this] { Refresh(); }}});
        // The grid adds this field up into nColumnSum, which the sum box in layOut shows. The grid
        // must therefore exist before layOut runs.
        m_grid->cFieldToSum = "importe";
        m_grid->setReadOnly(!editable);
        m_grid->setRowHeight(26);
        m_grid->setCurrentColumn(amountColumn);
        m_grid->highlightCurrentRow();
        layOut();
    }

    /// An editable split is left only by accepting it.
    bool QueryUnload() override { return m_grid->isReadOnly(); }

protected:
    void Unload() override { station().areas.close("frm_pgo2"); }

private:
    Table& sale() const { return station().areas.use("cot1"); }

    void layOut()
    {
        constexpr qreal large = 1.6;
        auto* total = new AmountBox(context(), ControlSource(m_total), large);
        total->showAsTotal();
        auto* sum = new AmountBox(context(), ControlSource(m_grid->nColumnSum), large, u"$,$$$,$$$.$$");
        sum->setLocked(true);
        sum->setFocusPolicy(Qt::NoFocus);

        auto* layout = new QGridLayout(body());
        layout->addWidget(m_grid, 0, 0, 1, 2);
        layout->addWidget(newCaption("TOTAL DE LA VENTA:"), 1, 0, Qt::AlignRight);
        layout->addWidget(total, 1, 1);
        layout->addWidget(newCaption("SUMA DE IMPORTES:"), 2, 0, Qt::AlignRight);
        layout->addWidget(sum, 2, 1);
        layout->addWidget(new kzchkbox(context(), field("cot1.lscredito"), "REGISTRAR COMO VENTA DE CREDITO"),
                          3, 0);
        kzcmdbutton* button =
            newButton(context(), {"Kzcmdbutton1", "&Aceptar", "button_ok"}, [this] { accept(); });
        layout->addWidget(button, 3, 1);
    }

    void accept()
    {
        // Three outcomes: without an objection the sale gets `lcerrar`; with one, an editable
        // split returns to the grid and stays open, while a read-only split closes without setting
        // `lcerrar`, since it could not be corrected here.
        if (const auto objection = splitObjection(station().fendro(), m_numcot1, m_total)) {
            desktop().tell(*objection, pointOfSale);
            if (!m_grid->isReadOnly())
                return m_grid->setFocus();
        } else {
            sale().set("lcerrar", true);
        }
        sale().commit();
        Release();
    }

    const qint64 m_numcot1;
    Decimal m_total;
    kzgrid* m_grid;
};

} // namespace

// A number that no sale has ends the call without a dialog.
void form_pgo(Context& context, qint64 numcot1)
{
    Table& sales = context.station.areas.use("cot1");
    const std::optional<Row> sale = sales.reader().orderedBy("numcot1").find(numcot1);
    if (!sale)
        return;
    // Must come first: the total passed to prepareSplit, and the number and total in the dialog's
    // constructor, are read from the current row.
    sales.go(sale->recno);
    SplitDialog dialog(context, prepareSplit(context.station, numcot1, sales.get("total").decimal()));
    context.desktop.exec(dialog);
}

} // namespace dolvex
