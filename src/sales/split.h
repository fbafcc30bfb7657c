#pragma once

#include "station/station.h"

/// How the total of a sale is divided over the payment forms, in `frm_pgo2`.
namespace dolvex {

inline constexpr char splitDoesNotAddUp[] = "La suma de los importes no es igual al Total de la Venta.";
/// Of a part of the split, and of the cash received.
inline constexpr char negativeAmount[] = "Ningún importe puede ser negativo.";

/// Whether the close has turned the split into payment rows.
bool hasPayments(Container& fendro, qint64 numcot1);

/// Gives a sale that has no split one row for each payment form, with \a ntotal on the default one. True
/// when it made any.
bool actualizafrmpago(Station& station, qint64 nVenta, const Decimal& ntotal);

/// Makes the split of an open sale if it has none, and answers whether its amounts may be typed: when it
/// is new, and again when it no longer fits the total. That of a closed sale never changes.
bool prepareSplit(Station& station, qint64 numcot1, const Decimal& total);

/// What the cash, the default payment form, is to cover of \a total: all of it without a split, and else
/// what the other forms of the split leave. The change is what was received less this.
Decimal cashShare(Container& fendro, const Settings& settings, qint64 numcot1, const Decimal& total);

/// Why the split cannot be accepted for \a total; nothing when it can.
std::optional<QString> splitObjection(Container& fendro, qint64 numcot1, const Decimal& total);

} // namespace dolvex
