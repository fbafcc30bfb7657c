/*
 * Keeps the shared remote connection usable and puts remote rows into local tables for printing.
 * refreshCatalogue uses the connection directly, so restoreConnection or connectToPrint must have
 * succeeded before it. replaceRows swaps the rows of one key in a single transaction, and
 * StagedRows relies on it twice: with the document's rows when it is built, and with none when it
 * ends.
 */
#include "printing/staging.h"

#include "platform/tables/transaction.h"
#include "station/connection.h"
#include "sync/local_copies.h"

namespace dolvex {

std::optional<RemoteError> restoreConnection(Station& station)
{
    Connection& connection = station.connection;
    if (!isConnectionAlive(station)) {
        loadMissingParameters(station);
        // A stored host of "localhost" gives way to the installation's own database host, if it
        // has one.
        if (connection.dbHost.trimmed() == "localhost" && !station.installation.databaseHost.isEmpty())
            connection.dbHost = station.installation.databaseHost;
        station.prompter.notice("Restableciendo Conexion... ");
        // The dead connection is dropped before the new one is tried. After a failure the pointer
        // therefore stays null, and callers must stop there.
        connection.lconexioncloud.reset();
        auto opened =
            std::make_unique<RemoteConnection>(connectionString(connection), station.installation.odbc);
        if (!opened->isOpen()) {
            station.prompter.clearNotice();
            return opened->connectError();
        }
        connection.lconexioncloud = std::move(opened);
    }
    station.prompter.notice("Conexión Establecida ....");
    return std::nullopt;
}

bool connectToPrint(Station& station)
{
    station.prompter.notice("Recuperando Informacion... ");
    // The optional error is wrapped in a result so that succeeded() can do the telling.
    return succeeded(station.prompter, {.error = restoreConnection(station)},
                     "No se pudo conectar a mySQL. Error: ");
}

bool succeeded(Prompter& prompter, const RemoteResult& result, const QString& complaint)
{
    if (result.error)
        prompter.ask({complaint + '\n' + result.error->message});
    return !result.error;
}

void refreshCatalogue(Station& station, const QString& table, const QString& query)
{
    ReemplazaTablaLocal(station.areas, table, station.connection.lconexioncloud->open(query));
}

void replaceRows(Station& station, const QString& table, const QString& key, const Value& id,
                 const Rows& rows)
{
    Container& fendro = station.fendro();
    const auto layout = TableDefinition::read(fendro, table).layout;
    Transaction transaction(fendro);
    fendro.execute(QString("DELETE FROM %1 WHERE %2 = ?").arg(quotedName(table), quotedName(key)), {id});
    for (const Row& row : rows) {
        // No values come back for a number that the local column cannot hold. The throw leaves
        // before commit(), so the deletion above is not committed either.
        const std::optional<Assignments> values = localValues(*layout, row);
        if (!values) {
            throw RuntimeError(
                ErrorNumber::NumericOverflow,
                QString("Un registro de %1 tiene un número que la base de datos local no puede guardar.")
                    .arg(table));
        }
        fendro.insert(table, *values);
    }
    transaction.commit();
}

StagedRows::StagedRows(Station& station, QString table, QString key, Value id, const Rows& rows)
    : m_station(station)
    , m_table(std::move(table))
    , m_key(std::move(key))
    , m_id(std::move(id))
{
    // If this throws, the object was never completed and its destructor does not run.
    replaceRows(m_station, m_table, m_key, m_id, rows);
}

StagedRows::~StagedRows()
{
    try {
        // Without rows the replacement is a plain deletion. An exception must not leave a
        // destructor, as it would end the program.
        replaceRows(m_station, m_table, m_key, m_id, {});
    } catch (const RuntimeError&) { // what stays is replaced when the document is fetched again
    }
}

} // namespace dolvex
