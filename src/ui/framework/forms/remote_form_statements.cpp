// What the remote-table form sends to its data source.

#include "base/dates.h"
#include "ui/framework/forms/remote_form.h"

namespace dolvex {
namespace {

/// What an operation says when it cannot connect, and whether it is one that sends a statement.
struct Purpose {
    // The message text, with the caption below as its title, for when no connection can be opened.
    const char* refusal;
    const char* caption;
    // Stays 0 for the two purposes that only read the catalogue; the ones that send SQL use
    // statementPacket.
    int packetSize = 0;
};

constexpr int statementPacket = 8192;
constexpr Purpose listingTables{"No se puede conectar", "Error de conexión SQL-ExistTables"};
constexpr Purpose listingColumns{"No se pudo conectar", "Error de conexión SQL"};
// An update reads the columns and sends its statement over one connection, so it pairs the wording
// of the column listing with the packet size of a statement.
constexpr Purpose updating{listingColumns.refusal, listingColumns.caption, statementPacket};
constexpr Purpose sending{listingTables.refusal, "SQLConnect-Error de conexión SQL", statementPacket};

using Work = std::function<void(RemoteConnection&)>;

// Runs work at most once, before returning, so callers may capture their locals by reference. When
// the connection does not open or refuses the packet size, work is skipped and nothing is returned
// to say so: callers start their result at its failure value and let work overwrite it. A failed
// close is told to the user but leaves that result as it is.
void connected(Station& station, const QString& source, const Purpose& purpose, const Work& work)
{
    // A copy, so that the packet size of one operation does not stay behind in the settings of the
    // installation.
    OdbcSettings settings = station.installation.odbc;
    settings.packetSize = purpose.packetSize;
    RemoteConnection connection(connectionAttribute("DSN", source), settings);
    if (!connection.isOpen())
        return station.prompter.tell(purpose.refusal, purpose.caption, Icon::Stop);

    // The connection is open even though its packet size was refused, so this path goes on to the
    // close below as well.
    if (connection.packetSizeWasRefused())
        station.prompter.tell("Error al establecer PacketSize", "SQLSetProp-Resultados de la conexión",
                              Icon::None);
    else
        work(connection);
    if (!connection.close())
        station.prompter.tell("Error de desconexion", "SQLDisc-Resultados de la conexión", Icon::None);
}

void tellRefusal(Prompter& prompter)
{
    prompter.tell("Error en el envio SQL", "SQLExec-Resultados de la conexión", Icon::None);
}

/// No columns must not pass for nothing to send.
std::vector<RemoteColumn> readColumns(Prompter& prompter, RemoteConnection& connection, const QString& table)
{
    std::vector<RemoteColumn> columns = connection.columnsOf(table);
    if (columns.empty())
        tellRefusal(prompter);
    return columns;
}

// The values travel apart from the SQL text, one for each question mark and in the same order. A
// refusal is told here, so callers only have to test the result.
RemoteResult send(Prompter& prompter, RemoteConnection& connection, const QString& sql,
                  const Values& values = {})
{
    RemoteResult result = connection.execute(sql, values);
    if (!result)
        tellRefusal(prompter);
    return result;
}

/// One statement on a connection of its own.
RemoteResult sendAlone(Station& station, const QString& source, const QString& sql, const Values& values = {})
{
    // Begins as an error, so that a connection that never came about is not taken for a statement
    // without rows.
    RemoteResult result{.error = RemoteError{RemoteError::Kind::NotConnected}};
    connected(station, source, sending, [&](RemoteConnection& connection) {
        result = send(station.prompter, connection, sql, values);
    });
    return result;
}

/// Nothing for a type that the form does not send.
std::optional<Value> inColumnsForm(const Value& value, const QString& typeName, QDate today)
{
    // Type names are matched by their beginning and in any case: "varchar(20)" counts as VARCHAR
    // and "integer" as INT. A name that begins with none of those listed leads to nullopt, and the
    // column is then left out of the statement.
    const auto is = [&typeName](const char* beginning) { return typeName.toUpper().startsWith(beginning); };
    // A null text goes out as one space, not as NULL; the same holds for BPCHAR below.
    if (is("VARCHAR") || is("TEXT"))
        return value.isNull() ? " " : value.text();
    if (is("BPCHAR"))
        return value.isNull() ? " " : value.isNumber() ? value.decimal().toString(0) : value.text().trimmed();
    // A null date becomes the current day.
    if (is("DATE"))
        return dateText(value.isNull() ? today : value.date());
    // Unlike the types above, a null integer is sent as null.
    if (is("INT"))
        return value.isNull() ? value : Value(value.integer());
    return std::nullopt;
}

/// In the order of the columns.
Assignments assignmentsFor(const std::vector<RemoteColumn>& columns, const Assignments& collected,
                           QDate today)
{
    // Goes by the remote columns and looks each one up among the collected values. With columns
    // id, name, price and controls for price and name, the result is name, price. A column without
    // a control is skipped, and so is a control without a column. Of two controls on the same
    // field, the first collected counts.
    Assignments assignments;
    for (const RemoteColumn& column : columns) {
        const auto pair = std::ranges::find(collected, column.name, &Assignments::value_type::first);
        if (pair == collected.end())
            continue;
        if (const std::optional<Value> value = inColumnsForm(pair->second, column.typeName, today))
            assignments.emplace_back(column.name, *value);
    }
    return assignments;
}

} // namespace

// False stands both for a missing table and for a connection that failed; only the message to the
// user tells them apart.
bool kzfrmsql::existtablesql()
{
    bool exists = false;
    connected(station(), sqlBd, listingTables,
              [&](RemoteConnection& connection) { exists = connection.hasTable(sqlNameTable); });
    return exists;
}

// Prepares sNameFields and sValuesSql, index by index, for addrecordsql() from what
// SourceAndValues holds at the time. False means that no columns could be read. True does not
// promise that there is something to send: both lists stay empty when no control matches a column.
bool kzfrmsql::setfieldsandvaluessql()
{
    std::vector<RemoteColumn> columns;
    connected(station(), sqlBd, listingColumns, [&](RemoteConnection& connection) {
        columns = readColumns(desktop(), connection, sqlNameTable);
    });
    // Emptied even when the columns could not be read, so that the values of an earlier record are
    // not left for the next insert.
    sNameFields.clear();
    sValuesSql.clear();
    for (const auto& [name, value] : assignmentsFor(columns, SourceAndValues, station().clock.today())) {
        sNameFields.append(name);
        sValuesSql.push_back(value);
    }
    return !columns.empty();
}

// The columns and values must agree in number and order, since each value is tied to its column
// only by position. Two columns a and b give two quoted names and "VALUES (?, ?)". The return
// value tells of the insert alone, not of the query for its key.
bool kzfrmsql::addrecordsql(const QString& source, const QString& table, const QStringList& columns,
                            const Values& values)
{
    QStringList names;
    std::ranges::transform(columns, std::back_inserter(names), quotedName);
    const QString sql =
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quotedName(table), names.join(", "), QStringList(names.size(), "?").join(", "));
    // Stays 0 unless the insert succeeds and its key is read.
    nId = 0;
    bool inserted = false;
    // Both statements share one connection because LAST_INSERT_ID() is kept per connection; asked
    // over a new one, it would not know of this insert.
    connected(station(), source, sending, [&](RemoteConnection& connection) {
        inserted = bool(send(desktop(), connection, sql, values));
        // Not the largest key, which may be another station's by now.
        if (inserted)
            nId = send(desktop(), connection, "SELECT LAST_INSERT_ID() AS id").first("id").integer();
    });
    return inserted;
}

// Sets each remote column that has a control and a type that can be sent, whether or not its value
// has changed. sModify keeps these pairs afterwards, even if the update was refused.
bool kzfrmsql::updaterecordsql(const QString& source, const QString& table, const QString& keyColumn,
                               qint64 key)
{
    sModify.clear();
    bool updated = false;
    connected(station(), source, updating, [&](RemoteConnection& connection) {
        sModify = assignmentsFor(readColumns(desktop(), connection, table), SourceAndValues,
                                 station().clock.today());
        QStringList settings;
        Values values;
        for (const auto& [name, value] : sModify) {
            settings.append(quotedName(name) + " = ?");
            values.push_back(value);
        }
        // The key goes last because its question mark follows those of SET: with two columns the
        // values are first, second, key.
        values.emplace_back(key);
        const QString sql = QString("UPDATE %1 SET %2 WHERE %3 = ?")
                                .arg(quotedName(table), settings.join(", "), quotedName(keyColumn));
        // Without assignments the text would read "SET WHERE", which is no valid SQL, so it is not
        // sent and the result is false.
        updated = !sModify.empty() && send(desktop(), connection, sql, values);
    });
    return updated;
}

bool kzfrmsql::deleterecordsql(const QString& source, const QString& table, const QString& keyColumn,
                               qint64 key)
{
    const QString sql = QString("DELETE FROM %1 WHERE %2 = ?").arg(quotedName(table), quotedName(keyColumn));
    return bool(sendAlone(station(), source, sql, {key}));
}

// MAX over an empty table still yields one row, holding NULL, which is how an empty table differs
// from a failure. The key found is only returned; nId is left at 0.
Value kzfrmsql::localizaid(const QString& source, const QString& table)
{
    nId = 0;
    const QString sql = QString("SELECT MAX(%1) AS id FROM %2").arg(quotedName(sqlId), quotedName(table));
    const RemoteResult result = sendAlone(station(), source, sql);
    return result ? result.first("id") : 0;
}

// ORDER BY 1 sorts by the selected key, so of matching rows with keys 7, 3 and 9 the answer is 3.
// As above, nId is reset and does not receive the key.
qint64 kzfrmsql::localizareg(const QString& source, const QString& table, const QString& column,
                             const Value& value)
{
    nId = 0;
    const QString sql = QString("SELECT %1 AS id FROM %2 WHERE %3 = ? ORDER BY 1 LIMIT 1")
                            .arg(quotedName(sqlId), quotedName(table), quotedName(column));
    return sendAlone(station(), source, sql, {value}).first("id").integer();
}

} // namespace dolvex
