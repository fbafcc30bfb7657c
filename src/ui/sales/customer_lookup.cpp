/*
 * Describes the customer table to the general LookupDialog, which does the searching and the
 * display, and runs that dialog. The answer is whatever id the dialog holds once it has closed.
 */
#include "ui/sales/customer_lookup.h"

#include "sales/price_lists.h"
#include "ui/sales/lookup_dialog.h"
#include "ui/sales/till_controls.h"

namespace dolvex {
namespace {

Lookup customerLookup()
{
    const auto listName = [](const Row& customer) { return Precio(customer["tipoprecio"].text()); };
    const auto restriction = [](const Row& customer) {
        // Any value above 0 marks the customer's row red.
        return customer["lrestringe"].integer() > 0 ? tint::red : Qt::white;
    };
    // The price column names no field, since its text is worked out from `tipoprecio`. The five
    // columns have the indexes 0 to 4, so with five cancelling columns Enter closes the dialog
    // from any cell of the grid.
    return {
        .windowName = "kzFrmClie",
        .caption = "Catálogo de Clientes",
        .table = "clientes",
        .idField = "ncliente",
        .searchFields = {{"Empresa", "empresa"}, {"RFC", "rfc"}, {"Clave", "numcliente"}},
        .columns = {{.field = "numcliente", .header = "Clave", .width = 10},
                    {.field = "empresa", .header = "Empresa", .width = 38, .stretches = true},
                    {.field = "rfc", .header = "RFC", .width = 16},
                    {.header = "Precio", .width = 10, .value = listName},
                    {.field = "tel1", .header = "Teléfono", .width = 14}},
        .background = restriction,
        .cancellingColumns = 5,
        .instructions =
            "Para buscar algún dato, seleccione el campo de búsqueda por el cual desea encontrarlo, "
            "e ingrese la información en el Campo de la Izquierda de acuerdo a su Selección",
    };
}

} // namespace

std::optional<qint64> clientes(Context& context)
{
    LookupDialog dialog(context, customerLookup());
    context.desktop.exec(dialog);
    return dialog.sRetVal;
}

} // namespace dolvex
