/*
 * Creates, opens and upgrades an SQLite database, runs SQL on it, and tells which rows were
 * written since a mark. execute(), query() and scalar() go through a cache of prepared statements,
 * which runScript() empties because a script may change the tables. The number of schema scripts
 * already run is kept in user_version. An update hook notes written rows in a short journal; a
 * RowsMark joins a position in it with SQLite's counters, and changedRows() and hasOnlyInserted()
 * trust the journal only while the two agree.
 */
#include "platform/tables/container.h"

#include "platform/system/drives.h"
#include "platform/system/files.h"
#include "platform/tables/decimal_sql.h"
#include "platform/tables/pattern_sql.h"
#include "platform/tables/sql_errors.h"
#include "platform/tables/table_definition.h"
#include "platform/tables/transaction.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace dolvex {
namespace {

constexpr int applicationId = 0x444c5658; // "DLVX"
constexpr size_t mostKeptStatements = 256;

QString existingPath(const QString& path)
{
    if (!fileExists(path)) {
        throw RuntimeError(
            ErrorNumber::FileMissing,
            QString("No existe la base de datos %1. Revise la ruta, o créela con \"dolvex --install\".")
                .arg(path));
    }
    return resolvePath(path);
}

} // namespace

void Container::create(const QString& path, const Schema& schema)
{
    // Built beside its place and then moved, so that nobody ever finds half a container.
    const QString target = resolvePath(path);
    // Lies in the same folder as the target, so the move at the end is a rename within one file
    // system. The folder goes away with this object, and a failed draft with it.
    const QTemporaryDir workshop(target + ".XXXXXX");
    if (!workshop.isValid())
        throw sqlError(SQLITE_CANTOPEN, workshop.errorString(), target, {});
    const QString draft = workshop.filePath(QFileInfo(target).fileName());
    {
        // The inner block closes the database before the move; on closing, SQLite folds a
        // write-ahead log back into the file.
        Container container(draft, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE, {});
        container.runScript(QString("PRAGMA application_id = %1").arg(applicationId));
        container.upgrade(schema);
        if (driveType(draft) != DriveType::Remote)
            container.runScript("PRAGMA journal_mode = WAL");
    }
    // QFile::rename() does not overwrite, so a database that is already there stays as it is.
    if (!QFile::rename(draft, target)) {
        throw RuntimeError(ErrorNumber::FileAccessFailed,
                           QString("No se puede crear la base de datos %1, o ya existe.").arg(target));
    }
}

Container::Container(const QString& path, int openFlags, const ContainerOptions& options)
    : m_path(path)
{
    try {
        // OPEN_NOMUTEX leaves out SQLite's own locking of the connection, so only one thread at a
        // time may use it.
        m_database = std::make_unique<SQLite::Database>(path.toStdString(), openFlags | SQLite::OPEN_NOMUTEX,
                                                        static_cast<int>(options.lockRetry.count()));
    } catch (const SQLite::Exception& failure) {
        throw sqlError(failure.getErrorCode(), failure.what(), path, {});
    }
    // SQLite opens a write-protected file for reading only, without an error; this brings the
    // failure forward from the first write.
    if (sqlite3_db_readonly(handle(), "main") == 1)
        throw sqlError(SQLITE_READONLY, {}, path, {});
    registerDecimalSql(handle());
    registerPatternSql(handle());
    // The hook keeps the address of this object, which therefore must not move while the
    // connection is open.
    sqlite3_update_hook(handle(), &Container::noteRowWritten, this);
    runScript("PRAGMA synchronous = FULL; PRAGMA temp_store = MEMORY");
}

Container::Container(const QString& path, const Schema& schema, const ContainerOptions& options)
    : Container(existingPath(path), SQLite::OPEN_READWRITE, options)
{
    // Checked before anything is changed, so that a file of another application keeps its journal
    // mode.
    const int version = checkedVersion(schema);
    // A write-ahead log needs memory that all its users share, which stations on a network do not have. Once
    // given up it is not taken up again, not even by a station that runs on the file server itself.
    if (driveType(m_path) == DriveType::Remote)
        runScript("PRAGMA journal_mode = DELETE");
    if (options.exclusive) {
        runScript("PRAGMA locking_mode = EXCLUSIVE");
        Transaction(*this).commit();
    }
    if (version < schema.scripts.size())
        upgrade(schema);
}

Container::~Container() = default;

int Container::checkedVersion(const Schema& schema)
{
    if (scalar("PRAGMA application_id") != applicationId)
        throw sqlError(SQLITE_NOTADB, {}, m_path, {});
    const auto version = static_cast<int>(scalar("PRAGMA user_version").integer());
    if (version > schema.scripts.size()) {
        throw RuntimeError(
            ErrorNumber::FileTooNew,
            QString("La base de datos %1 es de una versión más reciente. Actualice Dolvex en esta estación.")
                .arg(m_path));
    }
    return version;
}

void Container::upgrade(const Schema& schema)
{
    Transaction transaction(*this);
    // Read again under the lock: another station may have been first.
    for (const QString& script : schema.scripts.mid(checkedVersion(schema)))
        runScript(script);
    // Belongs to the same transaction as the scripts, so the number and the tables change
    // together. With version 3 and five scripts, the last two run and the number becomes 5.
    runScript(QString("PRAGMA user_version = %1").arg(schema.scripts.size()));
    transaction.commit();
}

Statement& Container::prepared(const QString& sql)
{
    if (const auto kept = m_statements.find(sql); kept != m_statements.end())
        return kept->second;
    // At the limit the whole cache goes, not just the oldest entry. A reference from here is
    // therefore good only until the next call of prepared() or runScript().
    if (m_statements.size() >= mostKeptStatements)
        m_statements.clear();
    return m_statements.try_emplace(sql, *m_database, sql).first->second;
}

int Container::execute(const QString& sql, const Values& parameters)
{
    return prepared(sql).execute(parameters);
}

Rows Container::query(const QString& sql, const Values& parameters)
{
    return prepared(sql).query(parameters);
}

Value Container::scalar(const QString& sql, const Values& parameters)
{
    const Rows rows = query(sql, parameters);
    // No row gives a null value; otherwise the first column of the first row counts.
    return rows.empty() ? Value() : rows.front().values.front();
}

qint64 Container::insert(const QString& table, const Assignments& values)
{
    QStringList names;
    Values parameters;
    for (const auto& [name, value] : values) {
        names.append(name);
        parameters.push_back(value);
    }
    // SQLite does not accept empty lists, so a row without values needs DEFAULT VALUES. Two names
    // give two quoted columns and "VALUES (?, ?)".
    const QString contents =
        names.isEmpty()
            ? QString("DEFAULT VALUES")
            : QString("(%1) VALUES (%2)").arg(quotedNames(names), QStringList(names.size(), "?").join(", "));
    execute(QString("INSERT INTO %1 %2").arg(quotedName(table), contents), parameters);
    return m_database->getLastInsertRowid();
}

void Container::runScript(const QString& sql)
{
    m_statements.clear(); // they remember the columns of the tables as they were
    if (m_database->tryExec(sql.toStdString()) != SQLITE_OK)
        throw lastSqlError(handle(), sql.simplified().left(200));
}

bool Container::hasTable(const QString& name)
{
    // sqlite_schema lists the main database only, so a cursor is not found here.
    return !query("SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = ? COLLATE NOCASE", {name})
                .empty();
}

void Container::createCursor(const QString& name, const Layout& layout, const Rows& rows)
{
    QStringList declarations;
    for (const Field& field : layout.fields())
        declarations.append(declarationOf(field));
    dropCursor(name);
    runScript(QString("CREATE TEMP TABLE %1 (%2)").arg(quotedName(name), declarations.join(", ")));

    // Must be prepared after the scripts above, which empty the cache. No columns are named, so
    // each row needs its values in the order of the layout's fields.
    Statement& insertion =
        prepared(QString("INSERT INTO temp.%1 VALUES (%2)")
                     .arg(quotedName(name), QStringList(declarations.size(), "?").join(", ")));
    for (const Row& row : rows)
        insertion.execute(row.values);
}

void Container::createCursor(const QString& name, const QString& sql, const Values& parameters)
{
    // The query is prepared once just for its columns, and an empty cursor is made from them. The
    // INSERT then fills it inside SQLite, without bringing the rows out.
    createCursor(name, *Statement(*m_database, sql).layout());
    execute(QString("INSERT INTO temp.%1 %2").arg(quotedName(name), sql), parameters);
}

void Container::dropCursor(const QString& name)
{
    runScript("DROP TABLE IF EXISTS temp." + quotedName(name));
}

void Container::keepInMemory(const QString& table)
{
    // A negative cache size is in KiB, so this allows 64 MiB. NOT INDEXED makes the count walk the
    // table itself and not a smaller index, which brings its pages into the cache.
    runScript(
        QString("PRAGMA cache_size = -65536; SELECT count(*) FROM %1 NOT INDEXED").arg(quotedName(table)));
}

void Container::releaseMemory()
{
    runScript("PRAGMA cache_size = -2000; PRAGMA shrink_memory");
}

qint64 Container::revision() const
{
    // SQLite's count does not go back when a transaction is rolled back, so m_rollbacks is added
    // to make the sum differ as well.
    return sqlite3_total_changes64(handle()) + m_rollbacks;
}

ChangeMark Container::changeMark()
{
    // data_version changes when another connection commits, not through writes of this one; those
    // are in revision().
    const Rows versions = query("SELECT * FROM pragma_data_version, pragma_schema_version");
    return {.own = revision(),
            .others = versions.front().values.at(0).integer(),
            .schema = versions.front().values.at(1).integer()};
}

namespace {

/// A grid needs to know of a few rows written since it read its page; more than this and it reads it again.
constexpr size_t rowsKeptInJournal = 256;

} // namespace

void Container::noteRowWritten(void* self, int operation, const char*, const char* table, qint64 recno)
{
    auto& container = *static_cast<Container*>(self);
    // Positions count on across a clearing. With a start of 0, the 257th row moves the start to
    // 256: a mark at 256 still works, while one at 200 has lost its rows.
    if (container.m_journal.size() == rowsKeptInJournal) {
        container.m_journalStart += static_cast<qint64>(rowsKeptInJournal);
        container.m_journal.clear();
    }
    // A bulk write goes through here for every row: no name is copied for it.
    std::vector<QByteArray>& names = container.m_tablesWritten;
    auto name = std::ranges::find_if(
        names, [table](const QByteArray& known) { return qstricmp(known.constData(), table) == 0; });
    if (name == names.end())
        name = names.insert(names.end(), QByteArray(table).toLower());
    // The index into the names stays valid because names are only ever added at the end.
    container.m_journal.push_back(
        {static_cast<int>(name - names.begin()), recno, operation == SQLITE_INSERT});
}

RowsMark Container::rowsMark()
{
    return {changeMark(), m_journalStart + static_cast<qint64>(m_journal.size())};
}

std::optional<std::span<const Container::RowWritten>> Container::writtenSince(const RowsMark& mark)
{
    const ChangeMark now = changeMark();
    if (now.others != mark.container.others || now.schema != mark.container.schema
        || mark.journal < m_journalStart)
        return std::nullopt;
    // Every row that a statement writes is counted, and noted: a difference is a write taken back, a table
    // emptied without going through its rows, or a trigger's write.
    const qint64 noted = m_journalStart + static_cast<qint64>(m_journal.size()) - mark.journal;
    if (now.own - mark.container.own != noted)
        return std::nullopt;
    // This is a view into m_journal, to be used before the next write changes it.
    return std::span(m_journal).subspan(static_cast<size_t>(mark.journal - m_journalStart));
}

std::optional<std::vector<qint64>> Container::changedRows(const QString& table, const RowsMark& mark)
{
    const std::optional<std::span<const RowWritten>> written = writtenSince(mark);
    if (!written)
        return std::nullopt;
    const QByteArray name = table.toUtf8().toLower();
    std::vector<qint64> recnos;
    for (const RowWritten& entry : *written) {
        // A row written several times is listed once, at its first write. Deleted rows are listed
        // too, so a recno need not exist any more.
        if (m_tablesWritten[entry.table] == name && std::ranges::find(recnos, entry.recno) == recnos.end())
            recnos.push_back(entry.recno);
    }
    return recnos;
}

bool Container::hasOnlyInserted(const QString& table, qint64 recno, const RowsMark& mark)
{
    const std::optional<std::span<const RowWritten>> written = writtenSince(mark);
    const QByteArray name = table.toUtf8().toLower();
    const auto isOfTable = [&](const RowWritten& entry) { return m_tablesWritten[entry.table] == name; };
    // An insert followed by an update of the same row makes two entries and gives false, as does a
    // history that is no longer known. Writes to other tables do not matter.
    return written && std::ranges::count_if(*written, isOfTable) == 1
           && std::ranges::any_of(*written, [&](const RowWritten& entry) {
                  return isOfTable(entry) && entry.recno == recno && entry.inserted;
              });
}

sqlite3* Container::handle() const
{
    return m_database->getHandle();
}

} // namespace dolvex
