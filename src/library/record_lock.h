#pragma once

#include "base/clock.h"
#include "base/prompter.h"
#include "platform/tables/table.h"
#include "platform/tables/transaction.h"

namespace dolvex {

/// Keeps other writers from the current record of \a table for as long as the answered transaction lives.
/// Every \a nespera seconds of waiting (20 when below 10) the user is asked; nothing when they give up.
std::optional<Transaction> BloqueaRegistro(const Table& table, Prompter& prompter, const Clock& clock,
                                           int nespera = 0);

} // namespace dolvex
