/*
 * Picks a product's price among seven lists and formats prices for menus. The table priceLists
 * ties a list number to its columns and texts; isUsable asks for an amount above 0 and a set flag,
 * and an offer is also held to its dates. choosePrice can fall back to other lists, while ayuda
 * writes its result into the caller's variables. Amounts are handled without tax until withTax
 * adds it.
 */
#include "sales/price_lists.h"

#include "sales/catalogue.h"

namespace dolvex {
namespace {

struct PriceList {
    const char* price;
    const char* flag;
    const char* label;
    const char* menuEntry;
};

// The position sets the number: entry 0 is list 1, hence the list - 1 where a list number is the
// index. normalList and offerList rely on this order, and priceListNumber reads a single digit.
constexpr PriceList priceLists[] = {
    {"publico", "lactivo1", "Precio 1", "&1.- $"},         {"publico2", "lactivo2", "Precio 2", "&2.- $"},
    {"publico3", "lactivo3", "Precio 3", "&3.- $"},        {"publico4", "lactivo4", "Precio 4", "&4.- $"},
    {"publico5", "lactivo5", "Precio 5", "&5.- $"},        {"publico6", "lactivo6", "P. Oferta", "&6.- $"},
    {"credito", "lactivo7", "P. Crédito", "&Crédito.- $"},
};
constexpr int normalList = 1;
constexpr int offerList = 6;
constexpr int lastList = std::size(priceLists);

bool isList(qint64 list)
{
    return list >= 1 && list <= lastList;
}

Decimal amountIn(int list, const Row& product)
{
    return product[priceLists[list - 1].price].decimal();
}

// The range is tested first, because amountIn indexes the table without a check and a number from
// the settings may lie outside it.
bool isUsable(qint64 list, const Row& product)
{
    return isList(list) && amountIn(static_cast<int>(list), product) > 0
           && isSet(product[priceLists[list - 1].flag]);
}

bool hasOfferDates(const Row& product)
{
    return !product["p6fini"].isEmpty() && !product["p6ffin"].isEmpty();
}

bool isOfferWindowOpen(const Row& product, QDate today)
{
    // Both end days count. A product that lacks one of the two dates has no window, so its offer
    // is open on any day.
    return !hasOfferDates(product)
           || (product["p6fini"].date() <= today && today <= product["p6ffin"].date());
}

bool isOnOffer(const Row& product, QDate today)
{
    return isUsable(offerList, product) && isOfferWindowOpen(product, today);
}

Price priceIn(int list, const Row& product, QDate today)
{
    if (list != offerList)
        return {amountIn(list, product)};
    const Decimal normal = amountIn(normalList, product);
    if (normal <= 0 || !isOfferWindowOpen(product, today))
        return {};
    // With list 1 at 200 and list 6 at 150, the discount is 100 - 150 * 100 / 200 = 25 percent on
    // an amount of 200. The check above keeps a list 1 of 0 out of the division.
    return {.amount = normal, .porcdesc = 100 - amountIn(offerList, product) * 100 / normal, .oferta = true};
}

} // namespace

Price choosePrice(const Row& product, const Settings& settings, int customerList, QDate today)
{
    if (!settings.cfg_change)
        return priceIn(isOnOffer(product, today) ? offerList : normalList, product, today);

    const qint64 wanted = customerList > 0 ? customerList : settings.cfg_precioprefe;
    // An unusable choice, 0 included, falls through to the loop, which takes the lowest-numbered
    // usable list.
    if (wanted == offerList ? isOnOffer(product, today) : isUsable(wanted, product))
        return priceIn(static_cast<int>(wanted), product, today);
    for (int list = 1; list <= lastList; ++list) {
        if (isUsable(list, product))
            return priceIn(list, product, today);
    }
    return {};
}

void ayuda(const Row& curprods, int npreciocliente, qint64 cfg_precioprefe, const Decimal& nconversion,
           QDate fechaactual, NarrowerChoice& chosen)
{
    const qint64 list = npreciocliente != 0 ? npreciocliente : cfg_precioprefe;
    if (list <= 0)
        return;
    chosen.npordescuentop = 0;
    if (!isUsable(list, curprods))
        return;
    Price price = priceIn(static_cast<int>(list), curprods, fechaactual);
    // For the offer list, priceIn answers 0 without oferta when the window is closed or list 1 has
    // no price; list 1 is then read directly.
    if (list == offerList && !price.oferta)
        price = priceIn(normalList, curprods, fechaactual);
    chosen.nelprecio = price.amount * nconversion;
    chosen.npordescuentop = price.porcdesc;
    chosen.loferta = chosen.loferta || price.oferta;
    chosen.lbuscarop = false;
}

Decimal withTax(const Decimal& amount, const Decimal& porciva)
{
    // 20 at a porciva of 16 gives 20 + 3.20 = 23.20.
    return amount + amount.percent(porciva);
}

Decimal offerPrice(const Row& product, QDate today)
{
    return isOnOffer(product, today) ? withTax(amountIn(offerList, product), product["porciva"].decimal())
                                     : Decimal();
}

Decimal EstaEnOferta(Container& fendro, const Clock& clock, qint64 nclaveprod, bool /*lcalculariva*/)
{
    const std::optional<Row> product = productWithId(fendro, nclaveprod);
    return product ? offerPrice(*product, clock.today()) : Decimal();
}

QStringList priceMenuEntries(const Row& product, const Decimal& conversion, QDate today)
{
    // Stricter than isOnOffer: the menu shows list 6 only when both dates are present, whereas
    // isOnOffer accepts an offer without dates.
    const bool offersOffer = hasOfferDates(product) && isOfferWindowOpen(product, today);
    QStringList entries;
    for (int list = 1; list <= lastList; ++list) {
        if (!isUsable(list, product) || (list == offerList && !offersOffer))
            continue;
        const Decimal price = withTax(amountIn(list, product) * conversion, product["porciva"].decimal());
        entries.append(priceLists[list - 1].menuEntry + price.toString(2));
    }
    return entries;
}

QStringList olderPriceMenuEntries(const Row& product, const Decimal& conversion)
{
    QStringList entries;
    for (const PriceList& list : priceLists)
        entries.append(list.menuEntry + (product[list.price].decimal() * conversion).toString(2));
    return entries;
}

int priceListNumber(const QString& tipo)
{
    const QString digit = tipo.trimmed();
    // "3" and " 3 " give 3. "8" is outside the lists, "12" is too long and a letter converts to 0,
    // so these give 0.
    return digit.size() == 1 && isList(digit.toInt()) ? digit.toInt() : 0;
}

QString Precio(const QString& tipo)
{
    const int list = priceListNumber(tipo);
    return list > 0 ? priceLists[list - 1].label : "-----------";
}

Value EsCampoNulo(const Value& sdescripcion)
{
    return sdescripcion.isNull() ? QString() : sdescripcion;
}

} // namespace dolvex
