#pragma once

#include "platform/tables/searched_texts.h"

/// Finding things in the catalogues. No look-up here moves a table that a form has open.
namespace dolvex {

/// Whether one of the web CRM's text flags holds "1".
bool isSet(const Value& flag);

std::optional<Row> productWithId(Container& fendro, qint64 nprod);
/// What a cashier typed or scanned, or a number from the price list: a product's id, else its bar code,
/// else its part number. Only the plain writing of a number is an id, so "0012" is not product 12.
std::optional<Row> findProduct(Container& fendro, const Value& key);
/// The older till takes whatever number a key begins with for an id first, so "0012" and "12A" are
/// product 12.
std::optional<Row> findProductByLeadingNumber(Container& fendro, const Value& key);

std::optional<Row> customerWithId(Container& fendro, qint64 ncliente);
std::optional<Row> customerWithKey(Container& fendro, const QString& numcliente);
/// The customer's price list, 1 to 7; 0 when there is no such customer or no valid list.
int tipoprecio(Container& fendro, qint64 nBuscarCliente);

std::optional<Row> branchWithId(Container& fendro, qint64 nsucursal);
/// What one unit of the currency is worth; nothing when `tcambio` does not know it.
std::optional<Decimal> exchangeRate(Container& fendro, qint64 nmoneda);

/// The rows whose \a field begins with \a typed, in any case. "%" stands for any run of characters and "_"
/// for any one.
Filter beginningWith(const QString& field, const QString& typed);
/// The same in the field of \a texts, under their filter, and quicker to read.
Filter beginningWith(SearchedTexts& texts, const QString& typed);
/// The products whose bar code or part number is \a code.
Filter havingCode(const QString& code);
/// The products that are still sold.
Filter currentProducts();

} // namespace dolvex
