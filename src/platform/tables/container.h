#pragma once

#include "platform/tables/statement.h"

#include <QStringList>

#include <chrono>
#include <optional>
#include <span>
#include <unordered_map>

struct sqlite3;

namespace dolvex {

/// The SQL scripts that build a container; its version is their number. A script that has been released
/// is never edited: a change is one more script, which older containers get when they are opened.
struct Schema {
    QStringList scripts;
};

struct ContainerOptions {
    bool exclusive = false; ///< Keeps every other connection out for as long as the container is open.
    std::chrono::milliseconds lockRetry = std::chrono::seconds(30);
};

/// Two equal marks of one container mean that nothing in it changed in between.
struct ChangeMark {
    qint64 own = 0;    ///< What this connection wrote or took back.
    qint64 others = 0; ///< What other connections committed.
    qint64 schema = 0;

    bool operator==(const ChangeMark&) const = default;
};

/// Where changedRows() counts the rows that this connection writes from.
struct RowsMark {
    ChangeMark container;
    qint64 journal = 0;
};

/// New values of fields, by name.
using Assignments = std::vector<std::pair<QString, Value>>;

/// A connection to a container: one SQLite file of tables. A commit is on the disk when it returns.
class Container {
public:
    /// Makes a new container, whole or not at all. Throws when the file exists.
    static void create(const QString& path, const Schema& schema);

    /// Throws when the file is missing, damaged, read-only or newer than \a schema, and leaves it as it is.
    Container(const QString& path, const Schema& schema, const ContainerOptions& options = {});
    ~Container();
    Q_DISABLE_COPY_MOVE(Container)

    const QString& path() const { return m_path; }

    /// Answers the number of rows inserted, changed or deleted.
    int execute(const QString& sql, const Values& parameters = {});
    Rows query(const QString& sql, const Values& parameters = {});
    /// The first value of the first row; null when there is no row.
    Value scalar(const QString& sql, const Values& parameters = {});
    /// Answers the new row's record number.
    qint64 insert(const QString& table, const Assignments& values);
    /// The statement is kept, so that its text is compiled only once. Use it before asking for another.
    Statement& prepared(const QString& sql);
    /// Runs any number of statements, those that change the schema too.
    void runScript(const QString& sql);

    bool hasTable(const QString& name);

    /// A cursor is a table that only this connection sees, and that ends with it. It replaces one of its
    /// name.
    void createCursor(const QString& name, const Layout& layout, const Rows& rows = {});
    void createCursor(const QString& name, const QString& sql, const Values& parameters = {});
    void dropCursor(const QString& name);

    /// For a table that is about to be searched at every key: reads it into a cache of up to 64 MiB. Kept all
    /// day, a cache of that size would only fill with old sales.
    void keepInMemory(const QString& table);
    void releaseMemory();

    /// Changes whenever this connection writes or takes a write back.
    qint64 revision() const;
    /// Changes with every write, also another station's, and with every change of the schema.
    ChangeMark changeMark();
    RowsMark rowsMark();
    /// The record numbers of \a table that this connection has written since \a mark. Nothing when that is
    /// not known: another station wrote, the schema changed, a write was taken back, a table was emptied at
    /// once, or more was written than is kept.
    std::optional<std::vector<qint64>> changedRows(const QString& table, const RowsMark& mark);
    /// Whether the row \a recno of \a table, inserted since \a mark, is the only row that this connection
    /// has written since, and the only write: a record number may be given again to a row after a deletion.
    bool hasOnlyInserted(const QString& table, qint64 recno, const RowsMark& mark);

    /// For what has no other way, such as adding an SQL function.
    sqlite3* handle() const;

private:
    friend class Transaction;

    Container(const QString& path, int openFlags, const ContainerOptions& options);
    int checkedVersion(const Schema& schema);
    void upgrade(const Schema& schema);

    struct RowWritten {
        int table; ///< In m_tablesWritten.
        qint64 recno;
        bool inserted;
    };

    /// Nothing when what was written since \a mark is not known.
    std::optional<std::span<const RowWritten>> writtenSince(const RowsMark& mark);

    static void noteRowWritten(void* self, int operation, const char* database, const char* table,
                               qint64 recno);

    QString m_path;
    std::unique_ptr<SQLite::Database> m_database;
    std::unordered_map<QString, Statement> m_statements;
    qint64 m_rollbacks = 0;
    std::vector<RowWritten> m_journal;
    std::vector<QByteArray> m_tablesWritten; ///< In lower case: SQLite names them as they were created.
    qint64 m_journalStart = 0;               ///< The number of the first write that the journal still holds.
};

} // namespace dolvex
