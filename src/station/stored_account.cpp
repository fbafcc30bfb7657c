/*
 * Keeps the web CRM's account in the first row of `datdat`. Reading and writing both go through
 * one table that pairs each scrambled field with its member.
 */
#include "station/stored_account.h"

namespace dolvex {
namespace {

constexpr std::pair<const char*, QString StoredAccount::*> scrambledFields[] = {
    {"act1", &StoredAccount::user}, {"pard", &StoredAccount::schema}, {"js3k", &StoredAccount::password},
    {"nilo", &StoredAccount::host}, {"jald", &StoredAccount::port},   {"idem", &StoredAccount::idempresa},
};

} // namespace

std::optional<StoredAccount> readStoredAccount(Station& station)
{
    Table& stored = station.areas.use("datdat");
    stored.goTop();
    if (stored.eof())
        return std::nullopt;

    StoredAccount account{.validado = stored.get("validado").logical()};
    // `crypt` with the same keys serves both directions. Blanks are trimmed from the plain text,
    // so after it here and before it when writing.
    for (const auto& [field, member] : scrambledFields)
        account.*member = QString(crypt(stored.get(field).bytes(), station.installation.keys)).trimmed();
    return account;
}

void writeStoredAccount(Container& fendro, const ScramblerKeys& keys, const StoredAccount& account)
{
    Assignments values{{"validado", account.validado}};
    for (const auto& [field, member] : scrambledFields)
        values.emplace_back(field, crypt((account.*member).trimmed().toUtf8(), keys));

    Table stored(fendro, "datdat");
    // The first login appends the row; later ones overwrite it.
    stored.eof() ? stored.append(values) : stored.replace(values);
}

} // namespace dolvex
