#pragma once

#include "einvoice/document.h"

/// What each issuer, in each edition, puts into the remote header and lines.
namespace dolvex::einvoice {

Assignments invoiceHeader(const Document& document);
Assignments globalInvoiceHeader(const Document& document);
Assignments alternativeInvoiceHeader(const Document& document);
Assignments creditNoteHeader(const Document& document);
Assignments morvathNoteHeader(const Document& document);
Assignments chargeNoteHeader(const Document& document);
/// None unless SAT 3.2 is on.
Assignments satColumns(const Document& document);

RemoteLines invoiceLines(const Document& document);
RemoteLines globalInvoiceLines(const Document& document);
RemoteLines alternativeInvoiceLines(const Document& document);
RemoteLines creditNoteLines(const Document& document);
/// The one line of a note that bills a concept.
RemoteLines conceptLine(const Document& document);

} // namespace dolvex::einvoice
