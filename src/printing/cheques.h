#pragma once

#include "platform/reports/document.h"
#include "station/station.h"

namespace dolvex {

/// A cheque as the user names it. Blanks around the texts do not count.
struct ChequeRequest {
    QString banco;
    QString cuenta;
    QString cheque;
    QString tiporeporte;
};

/// The formats on offer; the first is the usual one.
QStringList chequeFormats();

/// Brings `bancos` and `bancuenta` up to date and leaves them open. What cannot be fetched stays as it was,
/// without a message.
void refreshBanks(Station& station);
QStringList bankNames(Container& fendro);
/// The accounts of every bank whose name and \a banco agree over the length of the shorter, so that a name
/// typed out too far still finds its bank; none for an empty text.
QStringList accountsOf(Container& fendro, const QString& banco);

/// Fetches a cheque from the web CRM's bank movements and lays it out. Answers nothing after telling the user
/// why there is no such cheque; throws when its report fails.
std::optional<Document> fetchCheque(Station& station, const ChequeRequest& request);

} // namespace dolvex
