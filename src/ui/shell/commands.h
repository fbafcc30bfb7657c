#pragma once

#include "ui/framework/context.h"

/// What the start-up, the home panel and the main menu have in common.
namespace dolvex {

void SetMainCaption(Context& context);

/// True on a point of sale; any other station is told that it only prints.
bool requirePointOfSale(Context& context);
void tellPrintingOnly(Context& context);

/// These do nothing when their window is open already, and refuse a user without the right.
void openSaleForm(Context& context, const QString& refusalCaption = "Zenthora");
void openPriceList(Context& context);
void openCustomers(Context& context);

bool askToLeave(Context& context);
/// Asks, and ends the run.
void SalidaDelSistema(Context& context);

} // namespace dolvex
