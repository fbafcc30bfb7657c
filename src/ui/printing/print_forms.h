#pragma once

#include "ui/framework/context.h"

/// The modal forms that fetch a document from the web CRM and print it. Both have the window name `FrmImpre`,
/// which keeps the home panel's timers off the shared connection.
namespace dolvex {

/// Invoices, remissions and credit notes, by their number.
void tipoimp(Context& context);
/// Cheques, by bank, account and number.
void tipoimp2(Context& context);

} // namespace dolvex
