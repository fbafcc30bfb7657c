#pragma once

#include "ui/framework/context.h"
#include "ui/reports/output.h"

namespace dolvex {

enum class SecondCopy { AsSet, Never };

/// The ticket of a stored sale, as the settings want it: none without `cfg_imprime`, and printed twice with
/// `cfg_imprime2`. A failure is told to the user and never thrown, since the sale is closed all the same.
void printTicket(Context& context, qint64 numcot1, Output output = Output::Printer,
                 SecondCopy secondCopy = SecondCopy::AsSet);

} // namespace dolvex
