#pragma once

#include "sales/till.h"
#include "station/station.h"

/// The header of a sale: how it starts, and its currency, customer and totals.
namespace dolvex {

/// The caption of the till's messages.
inline constexpr char pointOfSale[] = "Punto de Venta";

/// An open sale to the general public, by the user and in the shift of \a station, with no currency yet.
Assignments newSale(Station& station, qint64 numcot1, Till till = Till::Current);

/// Whether the cashier is asked for the currency of each sale.
bool asksForCurrency(const Settings& settings);
/// Makes the row \a chosen of `tcambio` the currency of the sale being captured.
void chooseCurrency(Currency& currency, const Row& chosen, const Settings& settings);
/// The six currency fields of a sale: the chosen currency where the cashier is asked, else the base one.
Assignments currencyFields(const Currency& currency, const Settings& settings);

/// The fields that give a sale to \a customer, which is an id or a typed key; an unknown one is the general
/// public. None, after a message, for a customer who may not be sold to.
Assignments customerFields(Station& station, const Value& customer);

/// Makes the header's totals those of the lines. Tax and total are each rounded to the cent from their exact
/// sums, and the subtotal is what the total holds besides the taxes, so that the three add up on every paper.
/// Writes nothing when they are right already. A new total gives the cash received, where there is any, its
/// change anew, also over one typed by hand: the cashier hands back what the screen says.
void updateTotals(Container& fendro, const Settings& settings, qint64 numcot1);

/// The exact sums of one sale's lines, kept from one new line to the next, so that a scan costs as much on a
/// long ticket as on a short one. They are summed from the lines again whenever anything else may have
/// changed these: another station, a write taken back, or any other write of this station to `datcot1`.
class KeptTotals {
public:
    struct Sums {
        Decimal amounts;
        Decimal iva;
        Decimal ivaOnTop; ///< Of the lines whose tax comes on top of their total.
        Decimal suntuario;
    };

    /// updateTotals() once the line \a recno, with \a added, has been stored as the only change since the
    /// last call, in the same transaction.
    void takeNewLine(Container& fendro, const Settings& settings, qint64 numcot1, qint64 recno,
                     const Sums& added);

private:
    struct Kept {
        qint64 numcot1;
        Sums sums;
        RowsMark mark;
    };
    std::optional<Kept> m_kept;
};

/// From the accepted split on, only access level 1 may change the lines or the split; on the older till, from
/// the close on.
bool isLockedFor(const User& user, const Row& sale, Till till = Till::Current);

} // namespace dolvex
