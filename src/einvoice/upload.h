#pragma once

#include "einvoice/customer.h"

namespace dolvex::einvoice {

/// Copies customer, header and lines into the remote database, and then sets the row's `lcloud`.
///
/// The row's `ncloud` names the remote header from the moment that it exists. An upload that fails is removed
/// again: at once, or by the next upload when the link is gone.
bool upload(const Document& document, const Customer& customer);

} // namespace dolvex::einvoice
