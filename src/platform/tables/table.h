#pragma once

#include "platform/tables/row_reader.h"

#include <functional>

namespace dolvex {

enum class Seek {
    Exact,     ///< The whole key; past the end when there is none.
    Beginning, ///< A text key that begins with the value; past the end when there is none.
    Near,      ///< As Beginning, but a miss stops at the key that follows.
};

enum class OnConflict { Fail, Overwrite };

/// An open table: a current row in an order, under a filter, with a buffer for that row's changes.
///
/// The position is a row, or "past the end", where every field reads as empty. Every move first commits
/// the buffer; when that fails it throws and the table stays where it was, changes included.
///
/// The current row follows what this connection writes, by SQL too. What other stations write is seen
/// when the row is read again: after a move, a commit or a revert.
class Table {
public:
    /// Opens unbuffered, in the order of the record numbers, on the first row.
    Table(Container& container, const QString& name, const QString& alias = {});
    Q_DISABLE_COPY_MOVE(Table)

    const QString& alias() const { return m_alias; }
    const TableDefinition& definition() const { return m_reader.definition(); }
    const Layout& layout() const { return *definition().layout; }
    /// The stored rows in this order and under this filter, to be read without moving.
    const RowReader& reader() const { return m_reader; }

    /// Neither of these moves the table. An empty tag is the order of the record numbers.
    void setOrder(const QString& tag) { m_reader = m_reader.orderedBy(tag); }
    void setFilter(Filter filter) { m_reader = m_reader.filteredBy(std::move(filter)); }
    const QString& order() const { return m_reader.order().name; }

    /// @name Position
    /// @{
    bool eof() const { return m_eof; }
    /// True after trying to move before the first row, which stays current, and when there is no row.
    bool bof() const { return m_bof; }
    /// Past the end, and on a row that is only in the buffer, it is one more than the last record's.
    qint64 recno() const { return m_row.recno; }

    void goTop();
    void goBottom();
    void goEnd();
    /// Throws when there is no such record.
    void go(qint64 recno);
    /// False, without moving, when there is no such record.
    bool tryGo(qint64 recno);
    void skip(int rows = 1);
    bool seek(const Value& key, Seek mode = Seek::Exact);

    using Predicate = std::function<bool(const Row&)>;
    /// Goes to the first row that \a matches; past the end when there is none.
    bool locate(const Predicate& matches);
    /// The same, beginning behind the current row.
    bool locateNext(const Predicate& matches);
    /// @}

    /// @name The current row, with its buffered changes
    /// @{
    const Row& row();
    Value get(const QString& field) { return row()[field]; }
    /// What the field held when it was read.
    Value storedValue(const QString& field);
    /// Throws past the end.
    void set(const QString& field, const Value& value) { replace({{field, value}}); }
    void replace(const Assignments& values);
    /// Makes a new row current, which holds \a values and otherwise the schema's defaults.
    void append(const Assignments& values = {});
    /// Once committed, the row is gone but keeps its place, so that skip() goes on from there.
    void remove();
    /// @}

    /// @name The buffer
    /// An unbuffered table stores every change at once, over whatever others wrote.
    /// @{
    void setBuffered(bool buffered);
    bool isBuffered() const { return m_buffered; }
    bool isAppended() const { return m_appended; }
    bool hasChanges() const;
    /// The deletion mark and then each field: '1' unchanged, '2' changed, and in an appended row '3'
    /// unchanged, '4' changed. Empty past the end and without a buffer.
    QString fieldStates() const;

    /// Writes the changed fields only. It is a conflict when another writer has changed one of those, or
    /// deleted the row. After a failure the changes are still in the buffer.
    void commit(OnConflict onConflict = OnConflict::Fail);
    /// Drops the changes. An appended row disappears and leaves the table past its end.
    void revert();
    /// @}

private:
    void land(std::optional<Row> row);
    void landOnBlank(bool appended);
    bool scan(const Row* from, const Predicate& matches);
    void reread();
    void requireRow() const;
    void assign(const Assignments& values);
    void storeUnlessBuffered();
    Assignments fields(bool changedOnly) const;
    void update(OnConflict onConflict);

    QString m_alias;
    RowReader m_reader;
    Row m_row;
    Values m_stored;       ///< The current row without the buffer's changes.
    qint64 m_revision = 0; ///< The container's, when m_stored was read.
    bool m_eof = true;
    bool m_bof = true;
    bool m_buffered = false;
    bool m_appended = false;
    bool m_removing = false;
};

} // namespace dolvex
