/*
 * Looks up single rows in the product, customer, branch and currency tables, and builds conditions
 * for filtering lists. The single-row look-ups end in firstWhere, which runs a query of its own
 * and hands back the row or nothing. Product keys are tried in a fixed order, and the older till's
 * variant ends in the same search when its number finds no product. The filter functions return a
 * condition with its bound values instead of rows.
 */
#include "sales/catalogue.h"

#include "sales/price_lists.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

std::optional<Row> firstWhere(Container& fendro, const QString& source, const Value& key)
{
    // The source text ends in a column name and goes into the statement as it is, so it must come
    // from the code; the key alone is bound. When several rows match, the lowest recno wins.
    Rows rows = fendro.query("SELECT * FROM " + source + " = ? ORDER BY recno LIMIT 1", {key});
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

} // namespace

bool isSet(const Value& flag)
{
    return flag.text().trimmed() == "1";
}

std::optional<Row> productWithId(Container& fendro, qint64 nprod)
{
    return firstWhere(fendro, "productos WHERE nprod", nprod);
}

std::optional<Row> findProduct(Container& fendro, const Value& key)
{
    static const QRegularExpression plainNumber("^[1-9][0-9]{0,9}$");
    if (key.isEmpty()) // it would match every product that has no bar code
        return std::nullopt;

    const QString text = key.text().trimmed();
    std::optional<Row> product;
    // A text of 1 to 10 digits without a leading zero is tried as an id first. "7501234567890" has
    // 13 digits and goes straight to the bar codes, while "12" reaches them only when no product
    // has id 12.
    if (key.isNumber() || plainNumber.match(text).hasMatch())
        product = productWithId(fendro, text.toLongLong());
    if (!product)
        product = firstWhere(fendro, "productos WHERE codbarras", text);
    return product ? product : firstWhere(fendro, "productos WHERE numparte", text);
}

std::optional<Row> findProductByLeadingNumber(Container& fendro, const Value& key)
{
    // "12A" gives 12, while "0" gives 0, which skips the id and leaves the key to findProduct.
    const qint64 nprod = Decimal::leading(key.text()).truncated().toString().toLongLong(); // 0 when too large
    const std::optional<Row> product = nprod > 0 ? productWithId(fendro, nprod) : std::nullopt;
    return product ? product : findProduct(fendro, key);
}

std::optional<Row> customerWithId(Container& fendro, qint64 ncliente)
{
    return firstWhere(fendro, "clientes WHERE ncliente", ncliente);
}

std::optional<Row> customerWithKey(Container& fendro, const QString& numcliente)
{
    return firstWhere(fendro, "clientes WHERE trim(numcliente)", numcliente.trimmed());
}

int tipoprecio(Container& fendro, qint64 nBuscarCliente)
{
    const std::optional<Row> customer = customerWithId(fendro, nBuscarCliente);
    return customer ? priceListNumber((*customer)["tipoprecio"].text()) : 0;
}

std::optional<Row> branchWithId(Container& fendro, qint64 nsucursal)
{
    return firstWhere(fendro, "sucursal WHERE nsucursal", nsucursal);
}

std::optional<Decimal> exchangeRate(Container& fendro, qint64 nmoneda)
{
    const std::optional<Row> currency = firstWhere(fendro, "tcambio WHERE nmoneda", nmoneda);
    return currency ? std::optional((*currency)["valor_m"].decimal()) : std::nullopt;
}

Filter beginningWith(const QString& field, const QString& typed)
{
    return {QString("begins_like(%1, ?)").arg(quotedName(field)), {typed.trimmed()}};
}

Filter beginningWith(SearchedTexts& texts, const QString& typed)
{
    Filter filter = beginningWith(texts.field(), typed) && texts.filter();
    // The shortcut is made from the same trimmed text that the condition binds, so that both
    // describe one search.
    filter.shortcut = texts.shortcutFor(typed.trimmed());
    return filter;
}

Filter havingCode(const QString& code)
{
    return {"codbarras = ? OR numparte = ?", {code.trimmed(), code.trimmed()}};
}

Filter currentProducts()
{
    return {"lvigente = 1"};
}

} // namespace dolvex
