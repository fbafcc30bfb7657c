#pragma once

#include "ui/desktop/form.h"
#include "ui/framework/context.h"

/// The small dialogs, all named FRMADMOBS, that edit a field of the current sale.
namespace dolvex {

/// The customer's key, which the sale takes as it is typed. Not modal.
std::unique_ptr<Form> asicli(Context& context);
/// The notes. Not modal.
std::unique_ptr<Form> admobs(Context& context);
/// Asks for the cash received, stores it with its change, and answers it.
Decimal pagos(Context& context);

inline constexpr char16_t paymentMask[] = u"$$$$$$$.$$"; // too short for a bar code

/// The change of the cash received. With a split it is taken on the cash's own part, since the other forms
/// pay the rest. Nothing checks that the cash covers it: the change is then negative.
void computeChange(Station& station, Table& sale);
/// Gives the cash received that has been typed into the sale its change. A negative amount is no cash: it is
/// refused with a message, and the sale keeps the cash that it had; false then, for the cash to be typed
/// again.
bool takePayment(Context& context, Table& sale);

} // namespace dolvex
