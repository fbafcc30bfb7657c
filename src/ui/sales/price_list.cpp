/*
 * Configures the generic catalogue lookup for products and runs it as a modal dialog.
 * `productLookup()` describes the table, its columns and search fields, and the dialog adds a box
 * for a quick search by code and a hidden button that shows stock. Both work on the result the
 * base class keeps, so a quick search changes the rows from which a choice is made. The chosen id
 * travels back through `sRetVal`.
 */
#include "ui/sales/price_list.h"

#include "base/text.h"
#include "sales/catalogue.h"
#include "sales/price_lists.h"
#include "sales/stock.h"
#include "ui/sales/lookup_dialog.h"
#include "ui/sales/stock_dialog.h"
#include "ui/sales/till_controls.h"

#include <QBoxLayout>

namespace dolvex {
namespace {

/// Prices are in each product's own currency and with its own tax, whatever the sale and the branch have.
Lookup productLookup(Station& station)
{
    const auto normal = [](const Row& product) {
        return withTax(product["publico"].decimal(), product["porciva"].decimal());
    };
    // The lambda outlives this function inside the lookup. Its reference capture holds because
    // `station` refers to the caller's object, not to a local.
    const auto offer = [&station](const Row& product) {
        return EstaEnOferta(station.fendro(), station.clock, product["nprod"].integer(),
                            station.settings.cfg_preciosiva);
    };
    const auto offerMark = [&station](const Row& product) {
        return offerPrice(product, station.clock.today()) > 0 ? tint::yellow : Qt::white;
    };

    Lookup lookup{
        .windowName = "FRMLISTAPRECIOS",
        .caption = "Lista de Precios",
        .table = "productos",
        .idField = "nprod",
        .listed = currentProducts(),
        .searchFields = {{"Descripción", "descrip"},
                         {"Nº de Parte", "numparte"},
                         {"Grupo", "grupo"},
                         {"Marca", "marca"}},
        .columns = {{.field = "numparte", .header = "Nº de Parte", .width = 13},
                    {.field = "descrip", .header = "Descripción", .width = 38, .stretches = true},
                    {.header = "P.Normal", .mask = moneyMask, .width = 10, .value = normal},
                    {.header = "P.Oferta", .mask = moneyMask, .width = 10, .value = offer},
                    {.field = "grupo", .header = "Grupo", .width = 14, .stretches = true},
                    {.field = "marca", .header = "Marca", .width = 14, .stretches = true}},
        .background = offerMark,
        .cancellingColumns = 2,
        .instructions =
            "La lista de Precios ya esta Actualizada. Para buscar un producto, seleccione el campo de "
            "búsqueda por el cual desea encontrarlo, e ingrese la información en el Campo de la "
            "Izquierda de acuerdo a su Selección",
    };
    if (station.settings.cfg_sustancia) {
        lookup.searchFields.push_back({"Sustancia Activa", "sustancia"});
        // Index 2 puts the column right after Descripción and moves P.Normal from 2 to 3. The two
        // cancelling columns therefore stay the same.
        lookup.columns.insert(lookup.columns.begin() + 2,
                              {.field = "sustancia", .header = "Sus.Activa", .width = 14, .stretches = true});
        // The 2 here is the insert position above, and the two must change together.
        lookup.emptyListHeaders.emplace_back(2, "Sust.Activa");
    }
    return lookup;
}

class PriceList final : public LookupDialog {
public:
    explicit PriceList(Context& context)
        : LookupDialog(context, productLookup(context.station))
    {
        auto* quick = new kztextbox(context, ControlSource(m_code));
        quick->setToolTip("Búsqueda Rápida, escriba el Código o el Nº de Parte correspondiente.");
        // A blank code asks for no rows at all, not for the whole catalogue. Either filter counts
        // only while the main search text is empty, since `search()` prefers that text.
        quick->onLeave = [this] {
            search(isBlank(m_code) ? nothing() : havingCode(m_code));
            if (!isBlank(m_code))
                Activate();
        };
        searchRow().addSpacing(8);
        searchRow().addWidget(new kzlabel("Código Barras"));
        searchRow().addWidget(quick);

        kzcmdbutton* stock = newButton(context, {"Kzcmdbutton4", "Existencias"}, [this] { showStock(); });
        stock->setParent(body());
        stock->hide(); // only its function key reaches it
    }

private:
    void showStock()
    {
        // The end-of-file test comes first, so an empty list asks for no confirmation and no row
        // is read from it.
        if (!result().eof() && confirmStockQuery(station(), result().row()))
            existe(context(), result().get("nprod").integer());
    }

    QString m_code;
};

} // namespace

std::optional<qint64> lprods2(Context& context)
{
    // The dialog lives on this stack frame, so its answer is copied out before it is destroyed.
    PriceList dialog(context);
    context.desktop.exec(dialog);
    return dialog.sRetVal;
}

} // namespace dolvex
