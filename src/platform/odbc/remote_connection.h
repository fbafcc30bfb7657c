#pragma once

#include "platform/odbc/remote_cursor.h"

#include <chrono>
#include <unordered_map>

namespace dolvex {

/// The driver that the web CRM's connection strings ask for.
inline constexpr char crmDriverAttribute[] = "DRIVER={MySQL ODBC 5.1 Driver};";

/// "KEY=value;", with the value in braces when it could otherwise end the attribute early.
QString connectionAttribute(const QString& key, const QString& value);

struct OdbcSettings {
    /// The installed driver that stands in for the one of crmDriverAttribute.
    QString driver = "MariaDB Unicode";
    /// A dead link must not freeze a till that can sell offline, so there is no "wait for ever".
    std::chrono::seconds connectTimeout{5};
    std::chrono::seconds silenceTimeout{15};
    int packetSize = 0; ///< In bytes; 0 leaves it to the driver.
};

/// What a remote statement answered; true when it succeeded.
struct RemoteResult {
    std::optional<RemoteError> error;
    std::shared_ptr<const Layout> layout;
    Rows rows;
    qint64 affectedRows = 0;

    explicit operator bool() const { return !error; }
    /// Unlike a refusal, this says that further statements would fail too.
    bool lostTheLink() const { return error && error->kind != RemoteError::Kind::Refused; }
    /// A value of the first row; null after a failure and without rows.
    Value first(const QString& column) const { return rows.empty() ? Value() : rows.front()[column]; }
};

struct RemoteColumn {
    QString name;
    QString typeName; ///< As the server calls it.
};

/// A connection to a remote database. It never prompts for a login, is never closed for being idle, and
/// commits each statement by itself.
class RemoteConnection {
public:
    /// Connects; see isOpen() for the outcome.
    explicit RemoteConnection(const QString& connectionString, const OdbcSettings& settings = {});
    ~RemoteConnection();
    Q_DISABLE_COPY_MOVE(RemoteConnection)

    /// Whether connecting succeeded. Only a statement can tell whether the link is still there.
    bool isOpen() const { return !m_connectError; }
    const std::optional<RemoteError>& connectError() const { return m_connectError; }
    bool packetSizeWasRefused() const { return m_packetSizeRefused; }
    /// For those who want to know whether it could be done; the destructor closes the connection too.
    bool close();

    /// Whether the current database has a table, not a view, of exactly that name; false when the list of
    /// its tables cannot be read.
    bool hasTable(const QString& name);
    /// In the table's order; none when they cannot be read.
    std::vector<RemoteColumn> columnsOf(const QString& table);

    /// Values go in as "?" parameters. A Decimal is sent with all its decimals, a date as yyyy.mm.dd and
    /// the empty date as null.
    RemoteResult execute(const QString& sql, const Values& parameters = {});
    /// The same for a statement that is sent again and again: the server prepares it only once.
    RemoteResult executePrepared(const QString& sql, const Values& parameters);
    /// For results too large to keep as Rows.
    RemoteCursor open(const QString& sql, const Values& parameters = {});

private:
    template <typename Listing>
    Rows catalogueOf(const QString& table, const Listing& list);

    OdbcHandle m_environment;
    std::optional<OdbcHandle> m_connection;
    std::optional<RemoteError> m_connectError;
    std::unordered_map<QString, std::shared_ptr<OdbcHandle>> m_prepared;
    bool m_packetSizeRefused = false;
};

} // namespace dolvex
