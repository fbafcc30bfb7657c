/*
 * Reads all that a report prints with one SELECT and then answers from memory. ReportData gathers
 * the distinct expressions of the definition, keeps aside those that only name a variable, and
 * lets ReportQuery build and run the statement for the rest. ReportQuery is constructed with the
 * driving table, then relate() adds the joins, then select() runs it; giveBack() must follow, as
 * tables may have been copied. Afterwards value(), holds() and total() look expressions up by
 * their text.
 */
#include "platform/reports/report_data.h"

#include "base/runtime_error.h"
#include "platform/reports/report_sql.h"

#include <QScopeGuard>

namespace dolvex {
namespace {

constexpr int sampleRows = 60;

/// On lines of its own, so that a comment in it ends with it.
QString enclosed(const QString& expression)
{
    return '(' + expression + "\n)";
}

QStringList expressionsOf(const ReportDefinition& definition)
{
    QStringList expressions = definition.groups;
    for (const Band& band : definition.bands)
        expressions.append(band.when);
    for (const ReportObject& object : definition.objects)
        expressions << object.when << (object.hasExpression() ? object.content : QString());
    expressions.removeAll(QString());
    expressions.removeDuplicates();
    return expressions;
}

/// A table or a cursor, by its name or by the alias under which it is open.
struct Source {
    // An open alias leads to the table behind it and the container it is read from; any other name
    // is taken as the table's own.
    Source(WorkAreas& areas, const QString& alias)
        : name(areas.find(alias) ? areas.find(alias)->definition().name : alias)
        , container(areas.find(alias) ? areas.find(alias)->reader().container() : areas.containerOf(alias))
    {}

    QString name;
    Container& container;
};

/// The one SELECT of a report. Its first column is the record number of the driving row.
class ReportQuery {
public:
    // The definition's alias stays even when the request names another table, so that expressions
    // qualified with it still find their fields.
    ReportQuery(WorkAreas& areas, const ReportDefinition& definition, const ReportRequest& request,
                const Assignments& variables)
        : m_table(request.table.isEmpty() ? definition.driving.table : request.table)
        , m_driving(areas, m_table)
        , m_alias(quotedName(definition.driving.name().isEmpty() ? m_table : definition.driving.name()))
    {
        filterRows(request.filter, variables);
        sortRows(definition);
        if (request.sample)
            m_limit = sampleRows;
    }

    void relate(WorkAreas& areas, const ReportTable& related)
    {
        const Source source(areas, related.table);
        const QString table = quotedName(source.name);
        // The statement runs in the driving container, so a table from another one is copied there
        // under its own name.
        if (&source.container != &m_driving.container) {
            Statement& all = source.container.prepared("SELECT * FROM " + table);
            // Noted first, so that giveBack() also covers a copy that fails half way.
            m_borrowed.append(source.name);
            m_driving.container.createCursor(source.name, *all.layout(), all.query());
        }
        const QString alias = quotedName(related.name());
        // Without a condition, every driving row is joined to the first record of the related
        // table.
        const QString firstRow = QString("%1.rowid = (SELECT min(rowid) FROM %2)").arg(alias, table);
        m_from += QString(" LEFT JOIN %1 AS %2 ON %3")
                      .arg(table, alias, related.on.isEmpty() ? firstRow : enclosed(related.on));
        m_order.append(alias + ".rowid");
    }

    /// Drops the copies of the tables that lie in other containers.
    void giveBack()
    {
        for (const QString& name : std::as_const(m_borrowed))
            m_driving.container.dropCursor(name);
    }

    Rows select(const QStringList& expressions) const
    {
        // An error in the full statement need not tell which expression caused it. So the
        // statement is tried without expressions, then with each one alone; if all of these pass,
        // the first error goes on to the caller.
        try {
            return run(expressions, m_limit);
        } catch (const RuntimeError&) {
            run({}, 0); // when this fails too, no expression is to blame
            for (const QString& expression : expressions)
                check(expression);
            throw;
        }
    }

private:
    void filterRows(const Filter& filter, const Assignments& variables)
    {
        QStringList columns;
        // Values are bound by position. The filter's come first because its condition stands in
        // _filas, ahead of the variables in m: with two values in the filter and three variables,
        // m takes the third to the fifth.
        m_parameters = filter.parameters;
        for (const auto& [name, value] : variables) {
            columns.append("? AS " + quotedName(name));
            m_parameters.push_back(value);
        }
        m_with =
            QString(
                "WITH _filas AS (SELECT %1.rowid AS _fila, %1.* FROM m, %2 AS %1 WHERE %3), m AS (SELECT %4)")
                .arg(quotedName(m_table), quotedName(m_driving.name),
                     filter.condition.isEmpty() ? "1" : enclosed(filter.condition), columns.join(", "));
        // m is a single row, so this join yields a row even when no driving row passes the filter;
        // its _fila is then null.
        m_from = QString("m LEFT JOIN _filas AS %1 ON 1").arg(m_alias);
    }

    void sortRows(const ReportDefinition& definition)
    {
        for (const QString& group : definition.groups)
            m_order.append(enclosed(group));
        // Not enclosed, since it may be a list such as "a, b DESC"; the line break ends a comment
        // in it.
        if (!definition.order.isEmpty())
            m_order.append(definition.order + '\n');
        if (!definition.index.isEmpty()) {
            const auto table = TableDefinition::read(m_driving.container, m_driving.name);
            for (const QString& field : table.tag(definition.index).fields)
                m_order.append(m_alias + '.' + quotedName(field));
        }
        // Settles ties and keeps the lines of one driving row together, which keepOneDocument()
        // relies on.
        m_order.append(m_alias + "._fila");
    }

    Rows run(const QStringList& expressions, int limit) const
    {
        QStringList columns{m_alias + "._fila"};
        for (const QString& expression : expressions)
            columns.append(enclosed(expression));
        // One arg() call with all the texts replaces them in a single pass, so a '%1%' inside an
        // expression stays as it is. That is why the limit goes in as text.
        const QString sql =
            QString("%1 SELECT %2 FROM %3 ORDER BY %4 LIMIT %5")
                .arg(m_with, columns.join(", "), m_from, m_order.join(", "), QString::number(limit));
        Rows rows = queryReadOnly(m_driving.container, sql, m_parameters);
        // As m guarantees a row, an empty result or another number of columns means that something
        // broke out of its parentheses: "a), (b" gives three values where two are due. With limit
        // 0 there is no row to count.
        if (limit != 0 && (rows.empty() || std::ssize(rows.front().values) != columns.size()))
            throw RuntimeError(ErrorNumber::InvalidStatement, "Los paréntesis no están completos.", sql);
        return rows;
    }

    void check(const QString& expression) const
    {
        try {
            run({expression}, 1);
        } catch (const RuntimeError& error) {
            throw RuntimeError(error.number(),
                               QString("Revise la expresión \"%1\". %2").arg(expression, error.message()),
                               expression);
        }
    }

    QString m_table;
    Source m_driving;
    QString m_alias;
    QString m_with;
    QString m_from;
    QStringList m_order;
    // SQLite takes a negative limit as none.
    int m_limit = -1;
    Values m_parameters;
    QStringList m_borrowed;
};

} // namespace

ReportData::ReportData(WorkAreas& areas, const ReportDefinition& definition, const ReportRequest& request)
{
    Assignments variables = request.variables;
    variables.insert(
        variables.end(),
        {{"DATE()", request.today}, {"_PAG", QString(pageNumberMark)}, {"_PAGINAS", QString(pageCountMark)}});
    for (const auto& [name, value] : variables)
        m_variables.insert(name.toUpper(), value);

    QStringList selected;
    for (const QString& expression : expressionsOf(definition)) {
        // A bare variable name, DATE() included, is answered from m_variables with its type
        // intact. The other expressions are numbered from 1, since column 0 holds the record
        // number.
        if (!m_variables.contains(expression.toUpper())) {
            selected.append(expression);
            m_columns.insert(expression, selected.size());
        }
    }

    ReportQuery query(areas, definition, request, variables);
    // Set up before any table is related, so that the copies are dropped even if a later join or
    // the query throws.
    const auto giveBack = qScopeGuard([&query] { query.giveBack(); });
    for (const ReportTable& related : definition.related)
        query.relate(areas, related);
    m_rows = query.select(selected);
    if (request.sample)
        keepOneDocument();
    // A null record number marks the row that stands for no rows. It is not counted, but stays in
    // m_rows so that row 0 can be read.
    m_rowCount = m_rows.front().values.front().isNull() ? 0 : m_rows.size();
}

/// Where a driving row has several lines, the report is a document, and is never printed for more than one.
void ReportData::keepOneDocument()
{
    const auto drivingRow = [](const Row& row) { return row.values.front(); };
    // For record numbers 7, 9, 9, 12 the three steps find the first 9, keep its two rows and drop
    // the others. Without a repeated number all rows stay.
    if (const auto repeated = std::ranges::adjacent_find(m_rows, {}, drivingRow); repeated != m_rows.end()) {
        const Value kept = drivingRow(*repeated);
        std::erase_if(m_rows, [&](const Row& row) { return drivingRow(row) != kept; });
    }
}

const Value& ReportData::value(const QString& expression, size_t row) const
{
    static const Value nothing;
    if (const auto column = m_columns.constFind(expression); column != m_columns.cend())
        return m_rows[row].values[*column];
    const auto variable = m_variables.constFind(expression.toUpper());
    return variable == m_variables.cend() ? nothing : *variable;
}

bool ReportData::holds(const QString& condition, size_t row) const
{
    return condition.isEmpty() || value(condition, row).logical();
}

Decimal ReportData::total(Total kind, const QString& expression, RowRange rows)
{
    // Entry n is the total of the rows before row n, so any range costs one subtraction. Terms 5,
    // 7 and 3 give 0, 5, 12, 15, and rows 1 up to 3 give 15 - 5 = 10. An empty range gives 0.
    // Kinds other than Sum count the values that are not null. The list is built on the first call
    // and always has its leading 0, so an empty one means not built yet.
    std::vector<Decimal>& running = m_runningTotals[{kind, expression}];
    if (running.empty()) {
        running.emplace_back();
        for (size_t row = 0; row < m_rowCount; ++row) {
            const Value& term = value(expression, row);
            running.push_back(running.back() + (kind == Total::Sum ? term.decimal() : term.isNull() ? 0 : 1));
        }
    }
    return running[rows.end] - running[rows.first];
}

} // namespace dolvex
