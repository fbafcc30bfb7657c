/*
 * Shows the stock of one product per warehouse in a read-and-close dialog. existe fills the cursor
 * `cExistenA` and then runs the dialog over it; closing the dialog closes the cursor, so each call
 * starts with fresh rows.
 */
#include "ui/sales/stock_dialog.h"

#include "sales/stock.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/forms/base_form.h"
#include "ui/sales/till_controls.h"

#include <QVBoxLayout>

namespace dolvex {
namespace {

constexpr char cursorAlias[] = "cExistenA";

class StockDialog final : public kzforma0 {
public:
    explicit StockDialog(Context& context)
        : kzforma0(context, "Existencias por Almacen", {cursorAlias})
    {
        setObjectName("Form1");
        growText(*this);
        auto* title = new kzactivecaption(windowTitle());
        makeBold(*title);
        auto* grid =
            new kzgridcxc(context, cursorAlias,
                          {{.field = "sucursal", .header = "Sucursal", .width = 24, .stretches = true},
                           {.field = "existencia", .header = "Existencia", .width = 12},
                           {.field = "serie", .header = "Serie", .width = 18}});
        grid->setRowHeight(22);
        grid->highlightCurrentRow();

        auto* layout = new QVBoxLayout(body());
        layout->addWidget(title);
        layout->addWidget(grid);
        layout->addWidget(newCaption("ESC para cerrar"));
    }

protected:
    void Unload() override { station().areas.close(cursorAlias); }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Escape asks the form to close, as the caption at the bottom promises; other keys keep
        // the form's own handling.
        event->key() == Qt::Key_Escape ? requestClose() : kzforma0::keyPressEvent(event);
    }
};

} // namespace

void existe(Context& context, qint64 nProdaBuscar)
{
    // The cursor has to be open before the dialog is constructed, because both the form and its
    // grid are built on this alias.
    context.station.areas.openCursor(cursorAlias, stockLayout(),
                                     stockByWarehouse(context.station, nProdaBuscar));
    StockDialog dialog(context);
    context.desktop.exec(dialog);
}

} // namespace dolvex
