/*
 * Checks and packs `fendro`, and runs an administrator's SQL on a separate connection. The checks
 * and the packing use the station's own container, while runCommand and runProgram each open a
 * ConsoleConnection for the length of the call. SQLite itself splits the text into statements, so
 * semicolons inside strings or triggers do no harm. An authorizer callback refuses statements as
 * they compile or run, and namingRefusals turns such a refusal into a message that names the
 * command.
 */
#include "station/maintenance.h"

#include "library/file_utilities.h"
#include "platform/system/files.h"
#include "platform/tables/transaction.h"
#include "station/schemas.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <sqlite3.h>

namespace dolvex {
namespace {

QStringList firstColumn(Container& container, const QString& sql)
{
    QStringList texts;
    for (const Row& row : container.query(sql))
        texts.append(row.values.front().text());
    return texts;
}

QStringList faultsOf(Container& container)
{
    try {
        QStringList faults = firstColumn(container, "PRAGMA integrity_check");
        faults.removeAll("ok");
        return faults;
    } catch (const RuntimeError& error) {
        if (error.number() != ErrorNumber::FileDamaged)
            throw;
        return {error.message()};
    }
}

/// SQLite would run the first statement and drop the others in silence.
bool hasSecondStatement(sqlite3* connection, const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    const char* rest = text.constData();
    const auto compileNext = [&] {
        sqlite3_stmt* statement = nullptr;
        const bool valid = sqlite3_prepare_v2(connection, rest, -1, &statement, &rest) == SQLITE_OK;
        sqlite3_finalize(statement);
        return std::pair(valid, statement != nullptr);
    };
    // An invalid first statement answers false, so that running it reports SQLite's own error.
    // After a valid one, success without a statement means that just blanks or comments are left.
    // "SELECT 1; -- x" passes; "SELECT 1; SELECT 2" does not, nor does "SELECT 1; foo", whose rest
    // fails to compile.
    const bool firstIsValid = compileNext().first;
    return firstIsValid && compileNext() != std::pair(true, false);
}

/// The text of the statement of \a script that starts at \a position, which then moves past it; empty when
/// none is left.
QString takeStatement(sqlite3* connection, const QByteArray& script, qsizetype& position)
{
    const char* start = script.constData() + position;
    sqlite3_stmt* statement = nullptr;
    const char* rest = nullptr;
    if (sqlite3_prepare_v2(connection, start, -1, &statement, &rest) != SQLITE_OK) {
        // Moving to the end makes this the last text that the script gives.
        position = script.size();
        return QString::fromUtf8(start); // to fail as it runs, with SQLite's own message
    }
    // sqlite3_sql's text belongs to the statement, so the statement is finalized after the QString
    // has copied it.
    const auto finalize = qScopeGuard([statement] { sqlite3_finalize(statement); });
    position += rest - start;
    return statement ? QString::fromUtf8(sqlite3_sql(statement)) : QString();
}

/// A connection of its own, so that no command leaves a transaction or a setting behind on the till's.
///
/// It works on the two containers and on no other file: a copy written elsewhere would carry the stored
/// password cache and database account with it. VACUUM INTO attaches its copy while it runs.
class ConsoleConnection : public Container {
public:
    explicit ConsoleConnection(Station& station)
        : Container(station.fendro().path(), fendroSchema())
    {
        // Must come before the authorizer is set, which refuses ATTACH.
        execute("ATTACH ? AS auxiliar", {station.areas.container("auxiliar").path()});
        sqlite3_set_authorizer(handle(), &ConsoleConnection::authorize, this);
    }

    /// While a program runs in a transaction of the console's: a COMMIT of its own would store half of it.
    bool refusesTransactions = false;

    CommandResult run(const QString& sql)
    {
        CommandResult result;
        namingRefusals([&] {
            // Tells the authorizer whether an ATTACH was typed, and so met while compiling, or
            // came up while a statement ran.
            m_running = false;
            Statement& statement = prepared(sql);
            m_running = true;
            result.rows = statement.query();
            result.layout = statement.layout();
            result.changedRows = sqlite3_changes(handle());
        });
        return result;
    }

private:
    void namingRefusals(const std::function<void()>& step)
    {
        try {
            step();
        } catch (const RuntimeError& error) {
            // An empty `m_refused` means that the failure has another cause, which passes through
            // unchanged. Otherwise the exchange below clears the name, so that a later error is
            // not blamed on this refusal.
            if (m_refused.isEmpty())
                throw;
            throw RuntimeError(
                ErrorNumber::InvalidStatement,
                QString("El Módulo de Comandos trabaja solo con fendro.DBC y auxiliar.DBC, y no "
                        "escribe, copia ni adjunta ningún otro archivo: no se ejecutó %1.")
                    .arg(std::exchange(m_refused, {})),
                error.statement());
        }
    }

    static int authorize(void* self, int action, const char* argument, const char*, const char*, const char*)
    {
        auto& console = *static_cast<ConsoleConnection*>(self);
        const QString name = QString::fromUtf8(argument).toLower();
        switch (action) {
        case SQLITE_ATTACH:
            console.m_refused = console.m_running ? "VACUUM INTO" : "ATTACH";
            return SQLITE_DENY;
        case SQLITE_DETACH:
            console.m_refused = "DETACH";
            return SQLITE_DENY;
        case SQLITE_PRAGMA:
            if (name != "temp_store_directory" && name != "data_store_directory")
                return SQLITE_OK;
            console.m_refused = "PRAGMA " + name;
            return SQLITE_DENY;
        case SQLITE_TRANSACTION:
            // Covers BEGIN, COMMIT and ROLLBACK. It leaves `m_refused` alone, so SQLite's own
            // error reaches the caller.
            return console.refusesTransactions ? SQLITE_DENY : SQLITE_OK;
        default:
            return SQLITE_OK;
        }
    }

    bool m_running = false;
    QString m_refused;
};

} // namespace

QString validationReport(Station& station)
{
    Container& fendro = station.fendro();
    const QStringList faults = faultsOf(fendro);
    return QString("Validación de la base de datos %1\n\n").arg(fendro.path())
           + (faults.isEmpty()
                  ? "Las tablas y sus índices son válidos."
                  : "Se encontraron errores. Reconstruya los índices y, si continúan, restaure una "
                    "copia de respaldo.\n\n"
                        + faults.join('\n'));
}

void packContainer(Station& station)
{
    Container& fendro = station.fendro();
    // The names are read in full first, so no query is open on the schema while the tables are
    // reindexed.
    for (const QString& table : firstColumn(fendro, "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        station.prompter.notice("Empacando y reindexando " + table.toUpper() + ".DBF");
        Transaction exclusive(fendro);
        // With "main." the name can only mean a table or an index; a bare name could also be taken
        // for a collation.
        fendro.runScript("REINDEX main." + quotedName(table));
        exclusive.commit();
    }
    // VACUUM cannot run inside a transaction, so it waits until the loop has committed. The
    // checkpoint then moves the write-ahead log into the database and cuts the log to zero length.
    fendro.runScript("VACUUM; PRAGMA wal_checkpoint(TRUNCATE)");
}

CommandResult runCommand(Station& station, const QString& sql)
{
    ConsoleConnection console(station);
    // Checked on the console's connection, since compiling needs the tables of both containers.
    if (hasSecondStatement(console.handle(), sql)) {
        throw RuntimeError(ErrorNumber::InvalidStatement,
                           "Escriba un solo comando a la vez, o guárdelos en un programa.", sql);
    }
    return console.run(sql);
}

void runProgram(Station& station, const QString& path)
{
    const QByteArray script = readFile(path);
    qsizetype position = 0;
    ConsoleConnection console(station);
    Transaction transaction(console);
    {
        // Set after the transaction has begun and undone before the commit, as the authorizer
        // would refuse those two as well.
        const QScopedValueRollback ownTransactionOnly(console.refusesTransactions, true);
        // A statement is compiled after the one before it has run, so a program may create a table
        // and then fill it. An exception leaves before the commit.
        for (QString sql = takeStatement(console.handle(), script, position); !sql.isEmpty();
             sql = takeStatement(console.handle(), script, position))
            console.run(sql);
    }
    transaction.commit();
}

QString programNamedAfter(const Station& station, const QString& picked)
{
    // Swaps the last four characters for the new ending: "cierre.sql" becomes "cierre.prg". The
    // minimum keeps chopped within the length of a shorter name.
    const QString name = FileName(picked).chopped(std::min<qsizetype>(4, FileName(picked).size())) + ".prg";
    const std::optional<QString> found = station.searchPath.find(name);
    if (!found)
        throw RuntimeError(ErrorNumber::FileMissing, QString("No existe el programa \"%1\".").arg(name));
    return *found;
}

} // namespace dolvex
