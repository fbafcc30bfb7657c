#pragma once

#include "platform/tables/container.h"
#include "platform/tables/table_definition.h"

namespace dolvex {

/// A condition that lets SQLite find a filter's rows by key. While the container keeps its mark, every row
/// that passes the filter also passes this.
struct Shortcut {
    QString condition;
    Values parameters;
    ChangeMark mark;
};

/// An SQL condition on a table's fields, with the values of its "?" marks.
struct Filter {
    QString condition;
    Values parameters;
    /// Joined to the condition for as long as it holds, so it changes how quickly rows are found and never
    /// which.
    std::shared_ptr<const Shortcut> shortcut = nullptr;

    /// Keeps the shortcut of either.
    Filter operator&&(const Filter& other) const;
};

enum class Direction { Forward, Backward };

/// Reads the stored rows of a table that pass a filter, in the order of a tag, from any row on.
/// It has no position of its own, and finding the place to start takes O(log n).
class RowReader {
public:
    RowReader(Container& container, const QString& table);

    Container& container() const { return *m_container; }
    const TableDefinition& definition() const { return *m_definition; }

    /// Without a name in the order of the record numbers.
    const Tag& order() const { return m_order; }
    const Filter& filter() const { return m_filter; }
    RowReader orderedBy(const QString& tag) const;
    RowReader filteredBy(Filter filter) const;

    /// Up to \a limit rows beyond \a from, nearest first. Without \a from they begin at the table's
    /// first row, or at its last when going backward.
    Rows read(Direction direction, const Row* from, int limit) const;
    /// How many rows read() would give.
    int count(Direction direction, const Row* from, int limit) const;
    std::optional<Row> next(Direction direction, const Row* from = nullptr) const;

    /// The first row whose key is \a key or comes after it. The key is the order's first field.
    std::optional<Row> firstFrom(const Value& key) const;
    /// The first row whose key is \a key.
    std::optional<Row> find(const Value& key) const;
    Value keyOf(const Row& row) const;

    /// The row of that record number, whatever the filter says.
    std::optional<Row> at(qint64 recno) const;
    qint64 lastRecno() const;

    /// The exact sum of \a field over the rows that pass the filter.
    Decimal sum(const QString& field) const;

private:
    std::vector<Filter> rangesBeyond(Direction direction, const Row* from) const;
    QStringList keyColumns() const;
    Value asKey(const Value& key) const;
    template <typename Run>
    auto runWith(const Filter& filter, const Run& run) const;
    QString source(const Filter& filter) const;
    Rows select(const Filter& filter, Direction direction, int limit) const;

    Container* m_container;
    std::shared_ptr<const TableDefinition> m_definition;
    QString m_columns;
    Tag m_order;
    Filter m_filter;
};

} // namespace dolvex
