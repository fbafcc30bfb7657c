#pragma once

#include "base/prompter.h"
#include "platform/tables/container.h"
#include "station/state.h"

/// The amounts of one line of a sale, and the rules that an edit of them must pass.
namespace dolvex {

/// Prices and totals are never rounded. Costs are without tax.
struct SaleLine {
    Decimal cantprod;
    Decimal precpublico;
    Decimal porciva;
    Decimal porcdesc;
    Decimal porccargo;
    Decimal costo;
    Decimal costoprom;

    Decimal descto;
    Decimal cargo;
    Decimal totalprod;
    Decimal ivaprod;
    Decimal costotmp;
    Decimal costoptmp;
    Decimal entregados;
    Decimal pendientes;

    bool isService = false;
    bool isSingle = false; ///< It has a serial number or a batch, which stands for one piece.
    bool lsiniva = false;  ///< Its price and total are without tax, which comes on top of them.

    static SaleLine of(const Row& line);
    /// The member that holds \a field; null for a field that is not one of the amounts.
    static Decimal SaleLine::*amount(const QString& field);
    Assignments amounts() const;
};

/// Sets the quantity, and with it what is delivered and what is pending.
void setQuantity(SaleLine& line, const Decimal& quantity);
/// Discount and charge are both taken on the gross amount, so their order does not matter.
void recompute(SaleLine& line);

/// What an edit makes of a line.
struct LineEdit {
    SaleLine line;
    bool takenBack = false; ///< Something that was typed has been put back, and the user told why.
};

/// What becomes of \a stored when \a user has made \a typed of it. A value beyond the user's rights is
/// taken back, with a message. The amount \a retyped was typed into its cell, and passes its rule even where
/// it is the one stored.
LineEdit afterEdit(const SaleLine& stored, SaleLine typed, const User& user, Prompter& prompter,
                   Decimal SaleLine::*retyped = nullptr);
/// The same on the older till, where any quantity stands but a fraction of a serialised product.
LineEdit afterOlderEdit(const SaleLine& stored, SaleLine typed, const User& user, Prompter& prompter,
                        Decimal SaleLine::*retyped = nullptr);

/// Whether the price menu opens for \a user.
bool mayChoosePrice(const User& user);

/// What one of the line's own amounts, such as its price, comes to without tax.
Decimal withoutTax(const Row& line, const char* field);

} // namespace dolvex
