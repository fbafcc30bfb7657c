#pragma once

#include "station/station.h"

namespace dolvex {

/// Where the company's web CRM is, and the database account that it gave at the station's first login.
/// `datdat` keeps it, scrambled.
struct StoredAccount {
    QString user;
    QString schema;
    QString password;
    QString host; ///< As it was typed: it may end in ":" and the port of the web server.
    QString port; ///< Of the database server.
    QString idempresa;
    bool validado = true; ///< Electronic documents may use the account.
};

/// Nothing before the first login.
std::optional<StoredAccount> readStoredAccount(Station& station);
void writeStoredAccount(Container& fendro, const ScramblerKeys& keys, const StoredAccount& account);

} // namespace dolvex
