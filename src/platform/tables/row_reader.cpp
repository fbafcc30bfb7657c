/*
 * Turns a filter, an order and a starting row into SELECT statements on one table. The rows beyond
 * a starting row are described as several key ranges, nearest first, and reading or counting goes
 * through them until the limit is reached. Statements that use the reader's filter pass through
 * runWith(), which adds the filter's shortcut only while the container is unchanged. Condition
 * text and parameters are always joined in the same order, since the "?" marks are filled by
 * position.
 */
#include "platform/tables/row_reader.h"

namespace dolvex {
namespace {

std::optional<Row> firstOf(Rows rows)
{
    return rows.empty() ? std::nullopt : std::optional(std::move(rows.front()));
}

Values followedBy(Values values, const Value& last)
{
    values.push_back(last);
    return values;
}

} // namespace

Filter Filter::operator&&(const Filter& other) const
{
    // An empty condition is never put in parentheses, as "()" is not valid SQL.
    Filter both = condition.isEmpty() ? other : *this;
    if (!condition.isEmpty() && !other.condition.isEmpty()) {
        // The parentheses keep an OR inside its own filter: "a = ? OR b = ?" with "c = ?" becomes
        // "(a = ? OR b = ?) AND (c = ?)". Both texts are put in by one arg() call, so a "%1"
        // inside a condition is left alone.
        both.condition = QString("(%1) AND (%2)").arg(condition, other.condition);
        both.parameters.insert(both.parameters.end(), other.parameters.begin(), other.parameters.end());
    }
    // One shortcut is enough and stays valid: a row that passes both filters passes the one it
    // belongs to.
    both.shortcut = shortcut ? shortcut : other.shortcut;
    return both;
}

RowReader::RowReader(Container& container, const QString& table)
    : m_container(&container)
    , m_definition(std::make_shared<TableDefinition>(TableDefinition::read(container, table)))
{
    QStringList columns{"rowid"};
    for (const Field& field : m_definition->layout->fields())
        columns.append(field.name);
    m_columns = quotedNames(columns);
}

RowReader RowReader::orderedBy(const QString& tag) const
{
    RowReader reader = *this;
    reader.m_order = tag.isEmpty() ? Tag() : m_definition->tag(tag);
    return reader;
}

RowReader RowReader::filteredBy(Filter filter) const
{
    RowReader reader = *this;
    reader.m_filter = std::move(filter);
    return reader;
}

QStringList RowReader::keyColumns() const
{
    // The record number comes last to settle equal keys, so that each row has exactly one place in
    // the order.
    return m_order.fields + QStringList{"rowid"};
}

/// What lies beyond a row, as ranges that follow one another: first the rest of its own key, then the
/// later keys. One comparison of (key, rowid) would say the same, but SQLite would walk all the rows of
/// an equal key to answer it, and a tag such as the date of a sale has thousands.
std::vector<Filter> RowReader::rangesBeyond(Direction direction, const Row* from) const
{
    if (!from)
        return {m_filter};

    const QStringList columns = keyColumns();
    std::vector<Filter> ranges;
    Filter sameSoFar = m_filter;
    // Going forward by date from date 5 and record 9, this makes "date > 5" and then "date = 5 AND
    // rowid > 9". The reversal below puts the second first, because its rows are nearer.
    for (qsizetype index = 0; index < columns.size(); ++index) {
        const QString column = quotedName(columns[index]);
        const Value value = index < m_order.fields.size() ? (*from)[columns[index]] : Value(from->recno);
        ranges.push_back(sameSoFar
                         && Filter{column + (direction == Direction::Forward ? " > ?" : " < ?"), {value}});
        sameSoFar = sameSoFar && Filter{column + " = ?", {value}};
    }
    std::ranges::reverse(ranges);
    return ranges;
}

/// Runs a statement of \a filter with its shortcut only while the container has the shortcut's mark, both
/// before and after, so that another station's commit in between cannot hide a row.
template <typename Run>
auto RowReader::runWith(const Filter& filter, const Run& run) const
{
    const Filter plain{filter.condition, filter.parameters};
    if (!filter.shortcut || filter.shortcut->mark != m_container->changeMark())
        return run(plain);
    // The shortcut is joined to the condition and does not replace it, as it may let through rows
    // that the filter rejects.
    auto result = run(Filter{filter.shortcut->condition, filter.shortcut->parameters} && plain);
    // A result found under an outdated mark is thrown away and read again without the shortcut, so
    // run may be called twice and must bear that.
    return filter.shortcut->mark == m_container->changeMark() ? result : run(plain);
}

QString RowReader::source(const Filter& filter) const
{
    const QString from = "FROM " + quotedName(m_definition->name);
    return filter.condition.isEmpty() ? from : from + " WHERE " + filter.condition;
}

Rows RowReader::select(const Filter& filter, Direction direction, int limit) const
{
    // All columns turn together, matching the comparisons in rangesBeyond().
    const QString order = quotedNames(keyColumns(), direction == Direction::Forward ? "" : " DESC");
    return runWith(filter, [&](const Filter& applied) {
        // The limit is a parameter and not part of the text, so one kept statement serves every
        // limit. Its "?" stands last, which is why its value is appended last.
        return m_container
            ->prepared(QString("SELECT %1 %2 ORDER BY %3 LIMIT ?").arg(m_columns, source(applied), order))
            .queryRecords(followedBy(applied.parameters, limit), m_definition->layout);
    });
}

Rows RowReader::read(Direction direction, const Row* from, int limit) const
{
    Rows rows;
    for (const Filter& range : rangesBeyond(direction, from)) {
        // With a limit of 10 and 3 rows in the first range, the next is asked for 7. Ranges are
        // skipped once nothing is missing, since SQLite takes a negative LIMIT as none.
        if (const int missing = limit - static_cast<int>(rows.size()); missing > 0)
            std::ranges::move(select(range, direction, missing), std::back_inserter(rows));
    }
    return rows;
}

int RowReader::count(Direction direction, const Row* from, int limit) const
{
    qint64 found = 0;
    for (const Filter& range : rangesBeyond(direction, from)) {
        found += runWith(range, [&](const Filter& applied) {
            // The inner LIMIT stops the walk early, where a plain count would visit all the rows
            // of the range. Once the limit is reached, the remaining ranges run with LIMIT 0 and
            // add nothing.
            const QString sql = QString("SELECT count(*) FROM (SELECT 1 %1 LIMIT ?)").arg(source(applied));
            return m_container->scalar(sql, followedBy(applied.parameters, limit - found)).integer();
        });
    }
    return static_cast<int>(found);
}

std::optional<Row> RowReader::next(Direction direction, const Row* from) const
{
    return firstOf(read(direction, from, 1));
}

Value RowReader::asKey(const Value& key) const
{
    return m_order.fields.isEmpty() ? key : (*m_definition->layout)[m_order.fields.front()].convert(key);
}

Value RowReader::keyOf(const Row& row) const
{
    return m_order.fields.isEmpty() ? Value(row.recno) : row[m_order.fields.front()];
}

std::optional<Row> RowReader::firstFrom(const Value& key) const
{
    // Only the first field is compared. Among rows with an equal key, the order's other fields and
    // then the record number decide which comes first.
    const Filter range{quotedName(keyColumns().front()) + " >= ?", {asKey(key)}};
    return firstOf(select(m_filter && range, Direction::Forward, 1));
}

std::optional<Row> RowReader::find(const Value& key) const
{
    const Filter range{quotedName(keyColumns().front()) + " = ?", {asKey(key)}};
    return firstOf(select(m_filter && range, Direction::Forward, 1));
}

std::optional<Row> RowReader::at(qint64 recno) const
{
    return firstOf(select({"rowid = ?", {recno}}, Direction::Forward, 1));
}

qint64 RowReader::lastRecno() const
{
    // The empty filter makes this the last record of the whole table, not of the rows that pass
    // m_filter.
    return m_container->scalar("SELECT max(rowid) " + source({})).integer();
}

Decimal RowReader::sum(const QString& field) const
{
    return runWith(m_filter, [&](const Filter& applied) {
        const QString sql = QString("SELECT decimal_sum(%1) %2").arg(quotedName(field), source(applied));
        return m_container->scalar(sql, applied.parameters).decimal();
    });
}

} // namespace dolvex
