#pragma once

#include "base/prompter.h"
#include "platform/tables/row_reader.h"
#include "ui/framework/wizard/field_catalogue.h"

namespace dolvex {

/// One condition in two forms with the same meaning. The text is only ever shown; what runs is the filter,
/// whose values are bound.
struct QueryCondition {
    QString text;
    Filter filter;
};

/// The first, a blank, means no condition.
const QStringList& aOperadores();

/// Of the rows of the conditions table. Each row's `union` joins it to the next, and "and" binds before "or".
/// Rows that are incomplete are passed over; so are values with quotes or commas, with a message.
QueryCondition customCondition(const Rows& rows, const FieldCatalogue& catalogue, Prompter& prompter);

/// Every cell of the filter row that holds something must equal its field.
QueryCondition automaticCondition(const Row& cells);

} // namespace dolvex
