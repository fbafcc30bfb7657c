#pragma once

#include "crm/web_crm.h"
#include "station/installation.h"

/// Stations of the stand-in's company.
namespace dolvex::crm {

/// A station as the installer leaves it, with the CRM's host and tokens written in.
Installation installStation(WebCrm& crm, const QString& home);

/// The same, but it is a point of sale already and knows its server, so it opens at the login.
Installation installPointOfSale(WebCrm& crm, const QString& home);

} // namespace dolvex::crm
