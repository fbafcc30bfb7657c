#pragma once

#include "base/row.h"

#include <functional>
#include <memory>

namespace SQLite {
class Database;
class Statement;
} // namespace SQLite

namespace dolvex {

/// \a name as an SQL identifier, whatever it holds. MySQL reads it alike.
QString quotedName(const QString& name);
/// The names as identifiers, each followed by \a suffix, parted by commas.
QString quotedNames(const QStringList& names, const QString& suffix = {});

/// A parameter for loads of many rows: it can also be the stored text itself, which is bound as it is.
using BulkValue = std::variant<std::string, Value>;

/// A prepared statement of a local container. Values go in as "?" parameters, never as text.
///
/// Logicals are stored as 0 and 1, dates as "2024-02-29" or "", and a Decimal in its stored form, which
/// compares by amount with a column but not with the result of an expression.
class Statement {
public:
    Statement(SQLite::Database& database, QString sql);
    Statement(Statement&&) noexcept;
    ~Statement();

    /// Answers the number of rows inserted, changed or deleted.
    int execute(const Values& parameters = {});
    void executeBulk(const std::vector<BulkValue>& parameters);
    /// A column that is a plain field gives values of that field's type.
    Rows query(const Values& parameters = {});
    /// For a query whose first column is the record number and whose others are \a layout.
    Rows queryRecords(const Values& parameters, const std::shared_ptr<const Layout>& layout);
    /// For a query of a record number and one more column: hands on that column as the UTF-8 text that SQL
    /// functions see, which is valid only during the call.
    void queryTexts(const Values& parameters, const std::function<void(qint64, const char*)>& onRow);

    std::shared_ptr<const Layout> layout();

private:
    template <typename Parameter, typename OnRow>
    void run(const std::vector<Parameter>& parameters, const OnRow& onRow);
    Row readRow(const std::shared_ptr<const Layout>& layout, int firstColumn) const;

    SQLite::Database& m_database;
    QString m_sql;
    std::unique_ptr<SQLite::Statement> m_statement;
    std::shared_ptr<const Layout> m_layout;
};

} // namespace dolvex
