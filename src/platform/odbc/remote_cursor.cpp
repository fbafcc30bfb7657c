#include "platform/odbc/remote_cursor.h"

#include <sql.h>
#include <sqlext.h>

#include <array>

namespace dolvex {
namespace {

constexpr size_t columnBufferSize = 1024;

/// Every value travels as text, which the server converts exactly.
struct Parameter {
    SQLSMALLINT sqlType;
    QByteArray data;
    SQLLEN length;

    explicit Parameter(const Value& value)
        : sqlType(value.holds<QByteArray>() ? SQL_VARBINARY : SQL_VARCHAR)
        , data(value.holds<QDateTime>() ? value.dateTime().toString(u"yyyy.MM.dd HH:mm:ss").toUtf8()
                                        : value.bytes())
        , length(data.size())
    {
        const bool emptyDate = (value.holds<QDate>() || value.holds<QDateTime>()) && value.isEmpty();
        if (value.isNull() || emptyDate)
            length = SQL_NULL_DATA;
    }
};

FieldType fieldTypeOf(SQLSMALLINT sqlType)
{
    switch (sqlType) {
    case SQL_TINYINT:
    case SQL_SMALLINT:
    case SQL_INTEGER:
    case SQL_BIGINT:
        return FieldType::Integer;
    case SQL_DECIMAL:
    case SQL_NUMERIC:
    case SQL_REAL:
    case SQL_FLOAT:
    case SQL_DOUBLE:
        return FieldType::Number;
    case SQL_BIT:
        return FieldType::Logical;
    case SQL_TYPE_DATE:
        return FieldType::Date;
    case SQL_TYPE_TIMESTAMP:
        return FieldType::DateTime;
    case SQL_LONGVARCHAR:
    case SQL_WLONGVARCHAR:
        return FieldType::Memo;
    case SQL_BINARY:
    case SQL_VARBINARY:
    case SQL_LONGVARBINARY:
        return FieldType::Binary;
    default:
        return FieldType::Character;
    }
}

Value valueOf(std::string_view cell, const Field& field)
{
    const QByteArray bytes(cell.data(), std::ssize(cell));
    if (field.type == FieldType::Binary)
        return bytes;
    if (field.type == FieldType::Logical) // a BIT column holds the bit itself
        return bytes.contains('\1');
    if (field.isNumeric()) {
        bool whole = false;
        const qint64 integer = field.type == FieldType::Integer ? bytes.toLongLong(&whole) : 0;
        return whole ? Value(integer) : Value(Decimal::parse(cell).value_or(0));
    }
    return field.convert(QString::fromUtf8(bytes));
}

} // namespace

RemoteCursor::RemoteCursor(std::shared_ptr<OdbcHandle> statement, const QString& sql,
                           const Values& parameters)
    : m_statement(std::move(statement))
{
    execute(sql, parameters);
    bindColumns();
}

RemoteCursor::RemoteCursor(std::shared_ptr<OdbcHandle> statement)
    : m_statement(std::move(statement))
{
    bindColumns();
}

bool RemoteCursor::succeeded(short returnCode)
{
    if (!SQL_SUCCEEDED(returnCode) && returnCode != SQL_NO_DATA && !m_error)
        m_error = m_statement->lastError();
    return SQL_SUCCEEDED(returnCode);
}

void RemoteCursor::execute(const QString& sql, const Values& parameters)
{
    std::vector<Parameter> bound(parameters.begin(), parameters.end());
    SQLUSMALLINT number = 0;
    for (Parameter& parameter : bound) {
        const SQLSMALLINT dataType = parameter.sqlType == SQL_VARBINARY ? SQL_C_BINARY : SQL_C_CHAR;
        if (!succeeded(SQLBindParameter(m_statement->get(), ++number, SQL_PARAM_INPUT, dataType,
                                        parameter.sqlType, parameter.data.size(), 0, parameter.data.data(),
                                        parameter.data.size(), &parameter.length)))
            return;
    }
    QByteArray text = sql.toUtf8();
    succeeded(text.isEmpty()
                  ? SQLExecute(m_statement->get())
                  : SQLExecDirect(m_statement->get(), reinterpret_cast<SQLCHAR*>(text.data()), SQL_NTS));
}

void RemoteCursor::bindColumns()
{
    SQLSMALLINT count = 0;
    if (!m_error)
        succeeded(SQLNumResultCols(m_statement->get(), &count));

    std::vector<Field> fields;
    m_columns.resize(count);
    SQLUSMALLINT number = 0;
    for (Column& column : m_columns) {
        std::array<SQLCHAR, 1024> name{};
        SQLSMALLINT sqlType = 0;
        SQLULEN width = 0;
        SQLSMALLINT decimals = 0;
        succeeded(SQLDescribeCol(m_statement->get(), ++number, name.data(), name.size(), nullptr, &sqlType,
                                 &width, &decimals, nullptr));
        const FieldType type = fieldTypeOf(sqlType);
        fields.push_back({.name = reinterpret_cast<const char*>(name.data()),
                          .type = type,
                          .width = static_cast<int>(std::min<SQLULEN>(width, USHRT_MAX)),
                          .decimals = type == FieldType::Number ? decimals : 0,
                          .nullable = true});

        column.dataType = type == FieldType::Binary || type == FieldType::Logical ? SQL_C_BINARY : SQL_C_CHAR;
        column.buffer.resize(columnBufferSize);
        succeeded(SQLBindCol(m_statement->get(), number, column.dataType, column.buffer.data(),
                             columnBufferSize, &column.length));
    }
    m_layout = std::make_shared<Layout>(std::move(fields));
}

qint64 RemoteCursor::affectedRows() const
{
    SQLLEN count = 0;
    return !m_error && SQL_SUCCEEDED(SQLRowCount(m_statement->get(), &count)) ? count : 0;
}

bool RemoteCursor::next()
{
    if (m_error || m_columns.empty() || !succeeded(SQLFetch(m_statement->get())))
        return false;
    for (size_t index = 0; index < m_columns.size(); ++index) {
        if (m_columns[index].length >= static_cast<SQLLEN>(columnBufferSize))
            readOverflow(index);
    }
    return !m_error;
}

void RemoteCursor::readOverflow(size_t index)
{
    Column& column = m_columns[index];
    column.overflow.resize(column.length + 1);
    SQLLEN length = 0;
    succeeded(SQLGetData(m_statement->get(), index + 1, column.dataType, column.overflow.data(),
                         std::ssize(column.overflow), &length));
}

std::optional<std::string_view> RemoteCursor::cell(size_t column) const
{
    const Column& read = m_columns[column];
    if (read.length < 0)
        return std::nullopt;
    const auto length = static_cast<size_t>(read.length);
    return std::string_view(length < columnBufferSize ? read.buffer : read.overflow).substr(0, length);
}

Value RemoteCursor::value(size_t column) const
{
    const auto text = cell(column);
    return text ? valueOf(*text, m_layout->fields()[column]) : Value();
}

Row RemoteCursor::row() const
{
    Row row{.layout = m_layout};
    for (size_t column = 0; column < m_columns.size(); ++column)
        row.values.push_back(value(column));
    return row;
}

} // namespace dolvex
