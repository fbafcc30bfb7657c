/*
 * Runs a throwaway MariaDB server in a temporary folder. The constructor creates the system
 * tables, writes an init file that grants the administrator's login, and only then starts the
 * server, which needs both; it returns once a connection through that login succeeds. announce()
 * puts the port and the password into the environment, where announced() in a child process turns
 * them back into an Account.
 */
#include "crm/database_server.h"

#include "platform/system/files.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTcpServer>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace dolvex::crm {
namespace {

using namespace std::chrono_literals;

constexpr char announcement[] = "DOLVEX_DATABASE_SERVER";
constexpr char administratorName[] = "administrador";

QString programPath(const QString& name)
{
    // Given a list of folders, findExecutable() looks only there and not in PATH.
    QString path = QStandardPaths::findExecutable(name, {"/usr/sbin", "/usr/bin"});
    if (path.isEmpty())
        throw std::runtime_error(name.toStdString() + " is not installed; ./dev installs it");
    return path;
}

quint16 freePort()
{
    // Without a port number the system picks a free one. The probe closes on return, which leaves
    // the port for the server to bind.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost);
    return probe.serverPort();
}

} // namespace

QString randomSecret(int length)
{
    // Without quotes or colons, a secret fits unescaped into init.sql and into the port:password
    // text that announced() splits.
    constexpr QStringView characters = u"abcdefghijklmnopqrstuvwxyz0123456789";
    QString secret;
    while (secret.size() < length)
        secret += characters[QRandomGenerator::system()->bounded(characters.size())];
    return secret;
}

QString Account::connectionString() const
{
    // MySQL and MariaDB clients take "localhost" to mean a Unix socket; the numeric address makes
    // them use TCP and the port.
    return crmDriverAttribute + connectionAttribute("SERVER", "127.0.0.1")
           + connectionAttribute("PORT", QString::number(port)) + connectionAttribute("UID", user)
           + connectionAttribute("PWD", password)
           + (schema.isEmpty() ? "" : connectionAttribute("DATABASE", schema));
}

DatabaseServer::DatabaseServer()
    : m_folder(QDir::temp().filePath("dolvex-crm-XXXXXX"))
    , m_administrator{.user = administratorName, .password = randomSecret(24)}
{
    createSystemTables();
    writeFile(m_folder.filePath("init.sql"),
              QString("GRANT ALL ON *.* TO '%1'@'127.0.0.1' IDENTIFIED BY '%2' WITH GRANT OPTION;\n")
                  .arg(m_administrator.user, m_administrator.password)
                  .toUtf8());

    // Somebody else may take the free port before the server does.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // False means that the process ended by itself, and the next attempt draws another port.
        // An exception from start() ends the attempts at once.
        if (start())
            return;
    }
    throw std::runtime_error("MariaDB did not start:\n"
                             + readFile(m_folder.filePath("server.log")).toStdString());
}

DatabaseServer::~DatabaseServer()
{
    m_process.kill(); // its data goes with the folder, so there is nothing to shut down for
    // Members are destroyed after this body, so the folder is removed only after this wait.
    m_process.waitForFinished();
}

QStringList DatabaseServer::storageOptions() const
{
    // --no-defaults is accepted only as the first option. Installer and server share this list, so
    // both use the same data folder and InnoDB layout.
    QStringList options{"--no-defaults",
                        "--datadir=" + m_folder.filePath("data"),
                        "--tmpdir=" + m_folder.path(),
                        "--skip-name-resolve",
                        "--innodb-log-file-size=32M",
                        "--innodb-file-per-table=0",
                        "--innodb-flush-log-at-trx-commit=0",
                        "--innodb-use-native-aio=0",
                        "--debug-no-sync"};
    // mariadbd refuses to run as root unless it is told to by name.
    if (geteuid() == 0)
        options.append("--user=root");
    return options;
}

void DatabaseServer::createSystemTables()
{
    QProcess installer;
    installer.setProcessChannelMode(QProcess::MergedChannels);
    // Without --force the installer looks up the machine's own name, and gives up where not even "localhost"
    // can be looked up, as in a bare container without /etc/hosts. The server itself resolves no names.
    installer.start(programPath("mariadb-install-db"), storageOptions() << "--skip-test-db"
                                                                        << "--force");
    if (!installer.waitForFinished(-1) || installer.exitCode() != 0)
        throw std::runtime_error("mariadb-install-db failed:\n" + installer.readAll().toStdString());
}

bool DatabaseServer::start()
{
    m_administrator.port = freePort();
    m_process.setChildProcessModifier(
        [] { prctl(PR_SET_PDEATHSIG, SIGKILL); }); // never outlive a crashed test
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.setStandardOutputFile(m_folder.filePath("server.log"));
    m_process.start(programPath("mariadbd"), storageOptions()
                                                 << "--bind-address=127.0.0.1"
                                                 << QString("--port=%1").arg(m_administrator.port)
                                                 << "--socket=" + m_folder.filePath("socket")
                                                 << "--init-file=" + m_folder.filePath("init.sql")
                                                 << "--max-connections=500");

    const QDeadlineTimer deadline(60s);
    // waitForFinished() is also the pause between attempts: it gives false after 50 ms with the
    // server still running, but also when the process never started, hence the second test.
    while (!m_process.waitForFinished(50) && m_process.state() != QProcess::NotRunning) {
        const RemoteConnection connection(m_administrator.connectionString());
        if (connection.isOpen())
            return true;
        // Waiting does not bring a missing driver, so that case does not use up the 60 seconds.
        if (deadline.hasExpired() || connection.connectError()->kind == RemoteError::Kind::NoDriver)
            throw std::runtime_error(connection.connectError()->message.toStdString());
    }
    return false;
}

void DatabaseServer::announce() const
{
    qputenv(announcement, QString("%1:%2").arg(m_administrator.port).arg(m_administrator.password).toUtf8());
}

std::optional<Account> DatabaseServer::announced()
{
    // An unset variable splits into one empty part and gives nullopt. "40123:abc" gives port 40123
    // and password abc; the user name is a constant that both sides share.
    const QStringList parts = qEnvironmentVariable(announcement).split(':');
    if (parts.size() != 2)
        return std::nullopt;
    return Account{.port = parts[0].toUShort(), .user = administratorName, .password = parts[1]};
}

} // namespace dolvex::crm
