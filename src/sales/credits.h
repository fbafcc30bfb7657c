#pragma once

#include "base/clock.h"
#include "base/prompter.h"
#include "platform/tables/work_areas.h"

/// Applying an open credit to a new sale or purchase, in the tables of the other editions.
///
/// The credits that are smaller than the total are offered one after the other. The first one accepted is
/// settled, and the balance of the operation that it came from is worked out again. The selected table stays.
namespace dolvex {

struct AppliedCredit {
    Decimal importe;    ///< Negative; 0 when none was applied, also when it could not be settled.
    QString referencia; ///< Names the credit, for the new operation's own row.
};

AppliedCredit ChecaBonoEnCxC(WorkAreas& areas, Prompter& prompter, const Clock& clock,
                             const QString& scvecliente, const QString& snumcot1, const Decimal& ntotaloper);
AppliedCredit ChecaBonoEnCxP(WorkAreas& areas, Prompter& prompter, const Clock& clock,
                             const QString& scveprov, const QString& snumcompra, const Decimal& ntotaloper);

} // namespace dolvex
