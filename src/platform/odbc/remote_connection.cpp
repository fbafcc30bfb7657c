#include "platform/odbc/remote_connection.h"

#include <QRegularExpression>

#include <sql.h>
#include <sqlext.h>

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
    m_prepared.clear();
    if (isOpen())
        SQLDisconnect(m_connection->get());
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
