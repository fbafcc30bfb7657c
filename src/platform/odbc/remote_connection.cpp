#include "platform/odbc/remote_connection.h"

#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>

#include <array>

namespace dolvex {
namespace {

QString forInstalledDriver(QString connectionString, const OdbcSettings& settings)
{
    const QString crmDriver = crmDriverAttribute;
    if (connectionString.startsWith(crmDriver))
        connectionString.replace(0, crmDriver.size(), connectionAttribute("DRIVER", settings.driver));
    if (!connectionString.endsWith(';'))
        connectionString += ';';
    return connectionString
           + QString("CHARSET=utf8mb4;CONN_TIMEOUT=%1;READ_TIMEOUT=%2;WRITE_TIMEOUT=%2;")
                 .arg(settings.connectTimeout.count())
                 .arg(settings.silenceTimeout.count());
}

RemoteResult resultOf(RemoteCursor cursor)
{
    Rows rows;
    while (cursor.next())
        rows.push_back(cursor.row());
    if (cursor.error())
        return {.error = cursor.error()};
    return {.layout = cursor.layout(), .rows = std::move(rows), .affectedRows = cursor.affectedRows()};
}

} // namespace

QString connectionAttribute(const QString& key, const QString& value)
{
    static const QRegularExpression special("[;{}]");
    if (!value.contains(special))
        return key + '=' + value + ';';
    return key + "={" + QString(value).replace('}', "}}") + "};";
}

RemoteConnection::RemoteConnection(const QString& connectionString, const OdbcSettings& settings)
    : m_environment(SQL_HANDLE_ENV, nullptr)
{
    // NOLINTNEXTLINE(performance-no-int-to-ptr): ODBC passes whole numbers as pointers
    SQLSetEnvAttr(m_environment.get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
    m_connection.emplace(SQL_HANDLE_DBC, &m_environment);
    if (settings.packetSize > 0) { // a driver takes it only before connecting
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        const auto bytes = reinterpret_cast<SQLPOINTER>(qintptr{settings.packetSize});
        m_packetSizeRefused =
            !SQL_SUCCEEDED(SQLSetConnectAttr(m_connection->get(), SQL_ATTR_PACKET_SIZE, bytes, 0));
    }

    QByteArray text = forInstalledDriver(connectionString, settings).toUtf8();
    if (SQL_SUCCEEDED(SQLDriverConnect(m_connection->get(), nullptr, reinterpret_cast<SQLCHAR*>(text.data()),
                                       SQL_NTS, nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT)))
        return;

    m_connectError = m_connection->lastError();
    if (m_connectError->kind == RemoteError::Kind::NoDriver) {
        m_connectError->message = QString("No está instalado el controlador ODBC \"%1\". Instale el paquete "
                                          "odbc-mariadb, o indique otro controlador en instalacion.ini.")
                                      .arg(settings.driver);
    }
}

RemoteConnection::~RemoteConnection()
{
    close();
}

bool RemoteConnection::close()
{
    m_prepared.clear();
    if (isOpen() && !SQL_SUCCEEDED(SQLDisconnect(m_connection->get())))
        return false;
    m_connectError = {RemoteError::Kind::NotConnected, "La conexión está cerrada."};
    return true;
}

/// A driver takes names as patterns, and may paste them into a statement of its own. So it is asked for a
/// harmless pattern that covers the name, and its answer is narrowed down here.
template <typename Listing>
Rows RemoteConnection::catalogueOf(const QString& table, const Listing& list)
{
    static const QRegularExpression unusual("[^a-zA-Z0-9]+");
    std::array<SQLCHAR, 512> database{};
    if (!isOpen()
        || !SQL_SUCCEEDED(SQLGetConnectAttr(m_connection->get(), SQL_ATTR_CURRENT_CATALOG, database.data(),
                                            database.size(), nullptr)))
        return {};

    auto statement = std::make_shared<OdbcHandle>(SQL_HANDLE_STMT, &*m_connection);
    QByteArray pattern = QString(table).replace(unusual, "%").toUtf8();
    if (!SQL_SUCCEEDED(list(statement->get(), database.data(), reinterpret_cast<SQLCHAR*>(pattern.data()))))
        return {};
    Rows rows = resultOf(RemoteCursor(statement)).rows;
    std::erase_if(rows, [&](const Row& row) {
        return row["TABLE_CAT"].text() != reinterpret_cast<const char*>(database.data())
               || row["TABLE_NAME"].text() != table;
    });
    return rows;
}

bool RemoteConnection::hasTable(const QString& name)
{
    const auto listTables = [](SQLHSTMT statement, SQLCHAR* database, SQLCHAR* pattern) {
        SQLCHAR kind[] = "TABLE";
        return SQLTables(statement, database, SQL_NTS, nullptr, 0, pattern, SQL_NTS, kind, SQL_NTS);
    };
    return !catalogueOf(name, listTables).empty();
}

std::vector<RemoteColumn> RemoteConnection::columnsOf(const QString& table)
{
    const auto listColumns = [](SQLHSTMT statement, SQLCHAR* database, SQLCHAR* pattern) {
        return SQLColumns(statement, database, SQL_NTS, nullptr, 0, pattern, SQL_NTS, nullptr, 0);
    };
    std::vector<RemoteColumn> columns;
    for (const Row& row : catalogueOf(table, listColumns))
        columns.push_back({row["COLUMN_NAME"].text(), row["TYPE_NAME"].text()});
    return columns;
}

RemoteResult RemoteConnection::execute(const QString& sql, const Values& parameters)
{
    if (!isOpen())
        return {.error = RemoteError{RemoteError::Kind::NotConnected, m_connectError->message}};

    return resultOf(open(sql, parameters));
}

RemoteResult RemoteConnection::executePrepared(const QString& sql, const Values& parameters)
{
    if (!isOpen() || parameters.empty())
        return execute(sql, parameters);

    std::shared_ptr<OdbcHandle> statement = std::move(m_prepared[sql]);
    if (!statement) {
        statement = std::make_shared<OdbcHandle>(SQL_HANDLE_STMT, &*m_connection);
        QByteArray text = sql.toUtf8();
        if (!SQL_SUCCEEDED(SQLPrepare(statement->get(), reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS)))
            return {.error = statement->lastError()};
    }
    RemoteResult result = resultOf({statement, {}, parameters});
    SQLFreeStmt(statement->get(), SQL_UNBIND); // the buffers have gone with the cursor
    if (result
        && (result.layout->fields().empty() || SQL_SUCCEEDED(SQLFreeStmt(statement->get(), SQL_CLOSE))))
        m_prepared[sql] = std::move(statement);
    return result;
}

RemoteCursor RemoteConnection::open(const QString& sql, const Values& parameters)
{
    return {std::make_shared<OdbcHandle>(SQL_HANDLE_STMT, &*m_connection), sql, parameters};
}

} // namespace dolvex
