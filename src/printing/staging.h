#pragma once

#include "station/station.h"

/// Documents live in the web CRM. To be printed, their rows are copied into local tables for a moment.
namespace dolvex {

/// Probes the shared connection and replaces it when it is dead, with the notices of doing so. Answers why
/// there is no connection, or nothing when there is one.
std::optional<RemoteError> restoreConnection(Station& station);
/// The same before a document is fetched; a failure is told to the user.
bool connectToPrint(Station& station);

/// Tells the user about a failed request: \a complaint, and the driver's words on a line of their own.
bool succeeded(Prompter& prompter, const RemoteResult& result, const QString& complaint);

/// Replaces a local table by the answer to \a query and leaves it closed. After a failure it is as it was.
void refreshCatalogue(Station& station, const QString& table, const QString& query);

/// Puts remote rows in the place of the local ones whose \a key is \a id.
void replaceRows(Station& station, const QString& table, const QString& key, const Value& id,
                 const Rows& rows);

/// The rows of one document, staged for as long as this lives.
class StagedRows {
public:
    StagedRows(Station& station, QString table, QString key, Value id, const Rows& rows);
    ~StagedRows();
    Q_DISABLE_COPY_MOVE(StagedRows)

    const QString& table() const { return m_table; }
    Filter filter() const { return {quotedName(m_key) + " = ?", {m_id}}; }

private:
    Station& m_station;
    QString m_table;
    QString m_key;
    Value m_id;
};

} // namespace dolvex
