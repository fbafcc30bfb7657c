#pragma once

#include "einvoice/document.h"

namespace dolvex::einvoice {

/// To whom a document is made out.
struct Customer {
    QString numcliente;
    QString empresa;
    QString rfc;
    Assignments address; ///< The remote columns from the street to the telephone.
    QString e_mail;
    bool isInCatalogue;

    /// From the document's row and the edition's `clientes`.
    static Customer of(const Document& document);

    /// Takes blanks and hyphens out of the RFC. False, after a message, when its length cannot be right.
    bool checkRfc(Prompter& prompter);

    /// Adds or updates the customer in the web CRM and answers its id there; nothing after a message.
    std::optional<qint64> upload(const Document& document) const;
};

} // namespace dolvex::einvoice
