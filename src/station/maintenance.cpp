#include "station/maintenance.h"

#include "library/file_utilities.h"
#include "platform/system/files.h"
#include "platform/tables/transaction.h"
#include "station/schemas.h"

#include <QScopeGuard>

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

/// A connection of its own, so that no command leaves a transaction or a setting behind on the till's.
struct ConsoleConnection : Container {
    explicit ConsoleConnection(Station& station)
        : Container(station.fendro().path(), fendroSchema())
    {
        execute("ATTACH ? AS auxiliar", {station.areas.container("auxiliar").path()});
    }
};

/// SQLite would run the first statement and drop the others in silence.
bool hasSecondStatement(Container& container, const QString& sql)
{
    const QByteArray text = sql.toUtf8();
    const char* rest = text.constData();
    const auto compileNext = [&] {
        sqlite3_stmt* statement = nullptr;
        const bool valid = sqlite3_prepare_v2(container.handle(), rest, -1, &statement, &rest) == SQLITE_OK;
        sqlite3_finalize(statement);
        return std::pair(valid, statement != nullptr);
    };
    const bool firstIsValid = compileNext().first;
    return firstIsValid && compileNext() != std::pair(true, false);
}

int denyTransactions(void*, int action, const char*, const char*, const char*, const char*)
{
    return action == SQLITE_TRANSACTION ? SQLITE_DENY : SQLITE_OK;
}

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
    for (const QString& table : firstColumn(fendro, "SELECT name FROM sqlite_schema WHERE type = 'table'")) {
        station.prompter.notice("Empacando y reindexando " + table.toUpper() + ".DBF");
        Transaction exclusive(fendro);
        fendro.runScript("REINDEX main." + quotedName(table));
        exclusive.commit();
    }
    fendro.runScript("VACUUM; PRAGMA wal_checkpoint(TRUNCATE)");
}

CommandResult runCommand(Station& station, const QString& sql)
{
    ConsoleConnection console(station);
    if (hasSecondStatement(console, sql)) {
        throw RuntimeError(ErrorNumber::InvalidStatement,
                           "Escriba un solo comando a la vez, o guárdelos en un programa.", sql);
    }
    Statement& statement = console.prepared(sql);
    return {statement.layout(), statement.query(), sqlite3_changes(console.handle())};
}

void runProgram(Station& station, const QString& path)
{
    const QString script = readFile(path);
    ConsoleConnection console(station);
    Transaction transaction(console);
    {
        // A COMMIT of the script's own would store half of it.
        sqlite3_set_authorizer(console.handle(), denyTransactions, nullptr);
        const auto lift =
            qScopeGuard([&console] { sqlite3_set_authorizer(console.handle(), nullptr, nullptr); });
        console.runScript(script);
    }
    transaction.commit();
}

QString programNamedAfter(const Station& station, const QString& picked)
{
    const QString name = FileName(picked).chopped(std::min<qsizetype>(4, FileName(picked).size())) + ".prg";
    const std::optional<QString> found = station.searchPath.find(name);
    if (!found)
        throw RuntimeError(ErrorNumber::FileMissing, QString("No existe el programa \"%1\".").arg(name));
    return *found;
}

} // namespace dolvex
