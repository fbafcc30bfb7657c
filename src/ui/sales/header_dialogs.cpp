/*
 * Builds the dialogs that edit single fields of the sale current in `cot1`. The two field dialogs
 * are returned unopened with a box bound straight to its field, whereas pagos() runs the cash
 * dialog itself. There, leaving the payment box sends the amount through takePayment(), which
 * checks it and has computeChange() derive the change; the row is then committed and shown again.
 */
#include "ui/sales/header_dialogs.h"

#include "sales/sale_header.h"
#include "sales/split.h"
#include "ui/framework/controls/edit_box.h"
#include "ui/sales/sale_dialog.h"
#include "ui/sales/till_controls.h"

#include <QGridLayout>

namespace dolvex {
namespace {

constexpr char windowName[] = "FRMADMOBS";
constexpr char closeTip[] = "Cierra este formulario";

/// One box and a button that closes it. Esc closes it too, and keeps what was typed as well.
class FieldDialog final : public SaleDialog {
public:
    FieldDialog(Context& context, const QString& caption, QWidget* box)
        : SaleDialog(context, windowName, caption)
    {
        kzcmdbutton* accept =
            newButton(context, {nullptr, "&Aceptar", "button_ok", closeTip}, [this] { Release(); });
        setDefaultButton(accept);
        auto* layout = new QVBoxLayout(body());
        layout->addWidget(box);
        layout->addWidget(accept, 0, Qt::AlignRight);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() != Qt::Key_Escape)
            return SaleDialog::keyPressEvent(event);
        desktop().keyboard().clearQueue();
        requestClose();
    }
};

class CashDialog final : public SaleDialog {
public:
    explicit CashDialog(Context& context)
        : SaleDialog(context, windowName, "Cambio")
    {
        takesScans = true;
        setTitleButtons({});

        constexpr qreal large = 2.6;
        auto* total = new AmountBox(context, field("cot1.total"), large);
        total->showAsTotal();
        auto* paid = new AmountBox(context, field("cot1.pago"), large, paymentMask);
        paid->onLeave = [this] { return storeChange(); };

        auto* layout = new QGridLayout(body());
        layout->setContentsMargins(16, 16, 16, 12);
        const auto addRow = [layout](const QString& caption, AmountBox* box) {
            kzlabel* label = newCaption(caption);
            makeBold(*label);
            // Each row puts two items into the layout, so half the count is the next free row: 0,
            // 2 and 4 items give the rows 0, 1 and 2. The button below is placed in row 3 to
            // match.
            const int row = layout->count() / 2;
            layout->addWidget(label, row, 0);
            layout->addWidget(box, row, 1);
            return label;
        };
        addRow("TOTAL", total);
        addRow("P A G O", paid);
        auto* change = new AmountBox(context, field("cot1.cambio"), large);
        change->showShortfall(*addRow("CAMBIO", change), "FALTA"); // in the words of the sale page
        layout->addWidget(newButton(context, {nullptr, "&Cerrar", "button_ok", closeTip},
                                    [this] {
                                        // Copied before the dialog closes, because pagos() reads
                                        // this member after exec() and not the sale.
                                        nPagodelCliente = sale().get("pago").decimal();
                                        Release();
                                    }),
                          3, 1);
    }

    Decimal nPagodelCliente;

private:
    Table& sale() const { return station().areas.use("cot1"); }

    /// False when the cash is refused.
    bool storeChange()
    {
        // The commit follows a refusal too. By then takePayment() has put the stored payment back,
        // so the refused amount is not written.
        const bool taken = takePayment(context(), sale());
        sale().commit(OnConflict::Overwrite);
        Refresh();
        return taken;
    }
};

} // namespace

std::unique_ptr<Form> asicli(Context& context)
{
    return std::make_unique<FieldDialog>(context, "Cliente",
                                         new kztextbox(context, {context.station.areas, "cot1.numclien"}));
}

std::unique_ptr<Form> admobs(Context& context)
{
    auto* notes = new kzeditbox(context, {context.station.areas, "cot1.notas"});
    notes->setToolTip("Escriba sus observaciones");
    notes->setMinimumWidth(60 * notes->fontMetrics().averageCharWidth());
    return std::make_unique<FieldDialog>(context, "Notas y Observaciones", notes);
}

Decimal pagos(Context& context)
{
    CashDialog dialog(context);
    context.desktop.exec(dialog);
    return dialog.nPagodelCliente;
}

void computeChange(Station& station, Table& sale)
{
    // Without a current sale there is no row to write to. For a total of 500 of which 200 falls to
    // cash, 250 received gives a change of 50, and 150 gives -50.
    if (!sale.eof())
        sale.set("cambio", sale.get("pago").decimal()
                               - cashShare(station.fendro(), station.settings, sale.get("numcot1").integer(),
                                           sale.get("total").decimal()));
}

bool takePayment(Context& context, Table& sale)
{
    // Zero counts as a payment, and the change is then the whole cash share as a negative amount.
    // Without a current sale the answer is true and nothing is written.
    if (sale.eof() || sale.get("pago").decimal() >= 0) {
        computeChange(context.station, sale);
        return true;
    }
    // The typed amount is replaced before the message appears, and the change is not computed
    // again on this path.
    sale.set("pago", sale.storedValue("pago"));
    context.desktop.tell(negativeAmount, pointOfSale);
    return false;
}

} // namespace dolvex
