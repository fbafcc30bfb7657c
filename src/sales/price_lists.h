#pragma once

#include "base/clock.h"
#include "platform/tables/container.h"
#include "station/state.h"

/// The seven prices of a product, and which of them a sale gets. They are stored without tax, in the
/// product's own currency.
namespace dolvex {

/// A price without tax. An offer is list 1 with the discount that leads to list 6.
struct Price {
    Decimal amount;
    Decimal porcdesc;
    bool oferta = false;
};

/// An amount of 0 when the product has no price for this customer. \a customerList is 0 for none, and
/// counts only on a station whose cashiers choose the customer.
Price choosePrice(const Row& product, const Settings& settings, int customerList, QDate today);

/// The variables of the routine that makes the narrower choice, which writes only those that it says.
struct NarrowerChoice {
    Decimal nelprecio;      ///< Multiplied by the conversion.
    bool loferta = false;   ///< Set when the offer applies, and never cleared.
    Decimal npordescuentop; ///< 0 once a list is chosen, whether it has a price or not.
    bool lbuscarop = true;  ///< Cleared when a price was chosen.
};

/// A narrower choice, from the customer's list or else the preferred one and from no other. An offer outside
/// its window is the price of list 1. Without a list nothing is touched.
void ayuda(const Row& curprods, int npreciocliente, qint64 cfg_precioprefe, const Decimal& nconversion,
           QDate fechaactual, NarrowerChoice& chosen);

Decimal withTax(const Decimal& amount, const Decimal& porciva);

/// The offer price with the product's tax; 0 when there is no offer today.
Decimal offerPrice(const Row& product, QDate today);
/// The same by the product's id; 0 for an unknown one. The result includes the tax whatever the flag says.
Decimal EstaEnOferta(Container& fendro, const Clock& clock, qint64 nclaveprod, bool lcalculariva);

/// The bars of the price menu, such as "&1.- $23.20": the usable prices times \a conversion, with the
/// product's tax.
QStringList priceMenuEntries(const Row& product, const Decimal& conversion, QDate today);
/// The older till's: all seven prices, usable or not, and without tax.
QStringList olderPriceMenuEntries(const Row& product, const Decimal& conversion);

/// 1 to 7 for a customer's `tipoprecio`; 0 when it names no list.
int priceListNumber(const QString& tipo);
/// What that list is called.
QString Precio(const QString& tipo);

/// An empty text for a null, and anything else as it is.
Value EsCampoNulo(const Value& sdescripcion);

} // namespace dolvex
