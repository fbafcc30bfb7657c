#pragma once

#include "platform/odbc/remote_connection.h"

#include <QProcess>
#include <QTemporaryDir>

namespace dolvex::crm {

/// Lower-case letters and digits that nobody can guess.
QString randomSecret(int length);

/// A login to a database server on loopback.
struct Account {
    quint16 port = 0;
    QString user;
    QString password;
    QString schema;

    QString connectionString() const;
};

/// A private MariaDB server: its own folder, a free port on loopback, and nothing left when it ends.
class DatabaseServer {
public:
    /// Returns once the server answers; throws with its log when it does not come up.
    DatabaseServer();
    ~DatabaseServer();

    const Account& administrator() const { return m_administrator; }

    /// Lets the processes started from now on find this server with announced().
    void announce() const;
    static std::optional<Account> announced();

private:
    QStringList storageOptions() const;
    void createSystemTables();
    bool start();

    QTemporaryDir m_folder;
    QProcess m_process;
    Account m_administrator;
};

} // namespace dolvex::crm
