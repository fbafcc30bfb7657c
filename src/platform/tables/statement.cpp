/*
 * Runs prepared SQLite statements and converts between Value and SQLite's storage. The public
 * calls pass their parameters to run(), which checks the count, binds, steps and resets, and calls
 * back once per result row; the callbacks build rows through readRow() or hand on raw text.
 * SQLiteCpp exceptions from preparing and running leave as RuntimeError through lastSqlError.
 */
#include "platform/tables/statement.h"

#include "platform/tables/sql_errors.h"
#include "platform/tables/table_definition.h"

#include <QLocale>
#include <QScopeGuard>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace dolvex {
namespace {

void bind(SQLite::Statement& statement, int index, const Value& value)
{
    // bind() copies the texts and bytes it gets, so the temporaries made here may die at once. An
    // invalid date or time formats as an empty text, and a time loses its milliseconds.
    std::visit(Overloaded{
                   [&](std::monostate) { statement.bind(index); },
                   [&](bool flag) { statement.bind(index, flag ? 1 : 0); },
                   [&](qint64 whole) { statement.bind(index, static_cast<int64_t>(whole)); },
                   [&](const Decimal& number) { statement.bind(index, number.toStored()); },
                   [&](const QString& text) { statement.bind(index, text.toStdString()); },
                   [&](const QByteArray& bytes) {
                       statement.bind(index, bytes.constData(), static_cast<int>(bytes.size()));
                   },
                   [&](QDate date) { statement.bind(index, date.toString(Qt::ISODate).toStdString()); },
                   [&](const QDateTime& moment) {
                       statement.bind(index, moment.toString(u"yyyy-MM-dd HH:mm:ss").toStdString());
                   },
               },
               value.data());
}

void bind(SQLite::Statement& statement, int index, const BulkValue& value)
{
    // bindNoCopy leaves SQLite reading the caller's own string, which must stay alive and
    // unchanged until the reset. run() resets before it returns, while its parameters still exist.
    if (const auto* text = std::get_if<std::string>(&value))
        statement.bindNoCopy(index, *text);
    else
        bind(statement, index, std::get<Value>(value));
}

Value read(const SQLite::Column& column, FieldType type)
{
    // The storage class of the value itself decides, because a column's declared type does not
    // bind SQLite to it. The declared type matters only for texts, and NULL ends in the default
    // branch as an empty Value.
    switch (column.getType()) {
    case SQLITE_INTEGER:
        return static_cast<qint64>(column.getInt64());
    case SQLITE_FLOAT: // only SQL arithmetic gives one; its shortest digits are the number that was meant
        return Decimal::parse(QString::number(column.getDouble(), 'g', QLocale::FloatingPointShortest))
            .value_or(0);
    case SQLITE_BLOB: {
        const auto* bytes = static_cast<const char*>(column.getBlob());
        return QByteArray(bytes, column.getBytes());
    }
    case SQLITE_TEXT: {
        const char* text = column.getText();
        // A text in a Number column that is no stored Decimal falls through and comes back as
        // text.
        if (const auto number = type == FieldType::Number ? Decimal::fromStored(text) : std::nullopt)
            return *number;
        return QString::fromUtf8(text, column.getBytes());
    }
    default:
        return {};
    }
}

QString declaredType(const SQLite::Statement& statement, int column)
{
    try {
        return statement.getColumnDeclaredType(column);
    } catch (const SQLite::Exception&) { // how SQLiteCpp says that the column is an expression
        return {};
    }
}

} // namespace

QString quotedName(const QString& name)
{
    // Not double quotes: SQLite reads an unknown "name" as a text instead of refusing it.
    return '`' + QString(name).replace('`', "``") + '`';
}

QString quotedNames(const QStringList& names, const QString& suffix)
{
    // The names a and b with the suffix " = ?" give "`a` = ?, `b` = ?", the SET list of an UPDATE.
    QStringList quoted;
    for (const QString& name : names)
        quoted.append(quotedName(name) + suffix);
    return quoted.join(", ");
}

Statement::Statement(SQLite::Database& database, QString sql)
    : m_database(database)
    , m_sql(std::move(sql))
{
    try {
        m_statement = std::make_unique<SQLite::Statement>(database, m_sql.toStdString());
    } catch (const SQLite::Exception&) {
        throw lastSqlError(database.getHandle(), m_sql);
    }
}

// Defaulted here and not in the header, where SQLite::Statement is incomplete and unique_ptr could
// not delete it.
Statement::Statement(Statement&&) noexcept = default;
Statement::~Statement() = default;

template <typename Parameter, typename OnRow>
void Statement::run(const std::vector<Parameter>& parameters, const OnRow& onRow)
{
    // A reset does not clear bindings, so a missing value would silently reuse the one from the
    // run before.
    if (std::ssize(parameters) != m_statement->getBindParameterCount())
        throw RuntimeError(ErrorNumber::InvalidStatement, "La instrucción espera otro número de valores.",
                           m_sql);

    // A statement that is not reset keeps its read lock and its snapshot of the container.
    const auto reset = qScopeGuard([this] { m_statement->tryReset(); });
    // The handler lies within the guard's scope, so the error is read from the connection before
    // the reset runs.
    try {
        // SQLite numbers parameters from 1, hence the increment before use.
        int index = 0;
        for (const Parameter& parameter : parameters)
            bind(*m_statement, ++index, parameter);
        while (m_statement->executeStep())
            onRow();
    } catch (const SQLite::Exception&) {
        throw lastSqlError(m_database.getHandle(), m_sql);
    }
}

Row Statement::readRow(const std::shared_ptr<const Layout>& layout, int firstColumn) const
{
    Row row{.layout = layout};
    row.values.reserve(layout->fields().size());
    int column = firstColumn;
    // Columns are matched to fields by position, not by name, so the SELECT must list them in the
    // layout's order.
    for (const Field& field : layout->fields())
        row.values.push_back(field.convert(read(m_statement->getColumn(column++), field.type)));
    return row;
}

int Statement::execute(const Values& parameters)
{
    run(parameters, [] {});
    // The connection counts for its latest INSERT, UPDATE or DELETE, so the number is fetched
    // before another one can run.
    return m_database.getChanges();
}

void Statement::executeBulk(const std::vector<BulkValue>& parameters)
{
    run(parameters, [] {});
}

Rows Statement::query(const Values& parameters)
{
    Rows rows;
    run(parameters, [&] { rows.push_back(readRow(layout(), 0)); });
    return rows;
}

Rows Statement::queryRecords(const Values& parameters, const std::shared_ptr<const Layout>& layout)
{
    Rows rows;
    // Column 0 fills recno, which is why the fields start at column 1.
    run(parameters,
        [&] { rows.emplace_back(readRow(layout, 1)).recno = m_statement->getColumn(0).getInt64(); });
    return rows;
}

void Statement::queryTexts(const Values& parameters, const std::function<void(qint64, const char*)>& onRow)
{
    run(parameters,
        [&] { onRow(m_statement->getColumn(0).getInt64(), m_statement->getColumn(1).getText()); });
}

std::shared_ptr<const Layout> Statement::layout()
{
    // Worked out on first use and then shared by all rows of this statement. An expression column
    // has an empty declared type, so its field keeps the default type of Field.
    if (!m_layout) {
        std::vector<Field> fields;
        fields.reserve(m_statement->getColumnCount());
        for (int column = 0; column < m_statement->getColumnCount(); ++column)
            fields.push_back(
                declaredField(m_statement->getColumnName(column), declaredType(*m_statement, column)));
        m_layout = std::make_shared<Layout>(std::move(fields));
    }
    return m_layout;
}

} // namespace dolvex
