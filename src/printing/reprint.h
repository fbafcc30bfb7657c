#pragma once

#include "platform/reports/document.h"
#include "station/station.h"

namespace dolvex {

/// The kinds of document on offer; the first is the usual one.
QStringList documentKinds();

/// Fetches an invoice, a remission, a sale or a credit note of the user's branch from the web CRM and lays it
/// out. Answers nothing after telling the user why there is no such document; throws when its report fails.
std::optional<Document> fetchDocument(Station& station, const QString& folio, const QString& tiporeporte);

} // namespace dolvex
