#pragma once

#include "ui/framework/forms/tabbed_form.h"

/// The second page of the sale form: every sale of the station, coloured by its state.
namespace dolvex {

std::vector<GridColumn> salesListColumns();

/// Puts the choice of order and the search by number above the list of \a form.
void addSalesListTools(kzformtab& form);

} // namespace dolvex
