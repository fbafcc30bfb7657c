#pragma once

#include "base/prompter.h"
#include "platform/tables/work_areas.h"

/// Stock is costed first in, first out ("PEPS"), over the batches in `entradas` and the issues in `salidas`.
///
/// A movement answers the quantity that it moved, and 0 without changing anything when there is not enough.
/// It is one transaction: when another station changes one of its rows meanwhile, it throws an update
/// conflict and moves nothing. Blanks around a code do not count.
///
/// The costs come back in a cursor with the fields `costo` and `utilizar`, which is left selected.
namespace dolvex {

/// Whether the product's batches in the warehouse hold \a cantidad.
bool SumaPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad);
/// The same for the batches of one cost, which must also hold something.
bool SumaCPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad,
               const Decimal& costo);

/// Starts an empty cursor `Costos`, in which the issues that follow add up their quantities by cost.
bool IniCostoPEPS(WorkAreas& areas);
/// An issue, from the oldest batches. It takes nothing unless `entradas` is open.
Decimal CostoPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad);

/// Starts an empty cursor `CostosDV`, in which the sale returns that follow list their issues in cost order.
bool IniCostoDVPEPS(WorkAreas& areas);
/// A sale return, marked on the sale's issues. Putting the goods back into stock is the caller's work.
Decimal DVCostoPEPS(WorkAreas& areas, Prompter& prompter, const QString& cveprod, const QString& numcot1,
                    const Decimal& cantidad, const QString& numdev);

/// A purchase return, from the batches of that cost, beginning with the purchase's own. It has no cursor
/// and leaves `entradas` selected.
Decimal DCCostoPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad,
                    const QString& compra, const Decimal& costo);

/// The return of a service's transfer: marked on its issues from the warehouse \a issuing, whose costs make
/// a new cursor `CostosDT`, and taken from its batches in \a receiving. It answers what those batches gave,
/// which may be less than what was marked.
Decimal DTCostoPEPS(WorkAreas& areas, Prompter& prompter, const QString& cveprod, const QString& servicio,
                    const Decimal& cantidad, const QString& numdev, const QString& receiving,
                    const QString& issuing);

} // namespace dolvex
