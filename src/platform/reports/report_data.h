#pragma once

#include "platform/reports/definition.h"
#include "platform/tables/work_areas.h"

namespace dolvex {

/// What the caller of a report decides.
struct ReportRequest {
    QString table; ///< The table or cursor that drives the report; empty for the definition's own.
    Filter filter; ///< On the rows of that table. It may name the variables too.
    /// Expressions read a variable by its name, or as `m.name` where a field is called the same.
    Assignments variables;
    QDate today; ///< What the expression DATE() prints.
    /// Only a few rows, and the objects' names where there are none: enough to see what the report looks
    /// like.
    bool sample = false;
};

/// What the variables _PAG and _PAGINAS hold until the pages have been counted. No real text has them.
inline constexpr QChar pageNumberMark{0xfdd0};
inline constexpr QChar pageCountMark{0xfdd1};

/// The rows from \a first up to, but not including, \a end.
struct RowRange {
    size_t first = 0;
    size_t end = 0;
};

/// The value of every expression of a definition on every row of its joined tables, read by one statement.
class ReportData {
public:
    /// Throws for a table that does not exist and for an expression or a filter that is not valid.
    ReportData(WorkAreas& areas, const ReportDefinition& definition, const ReportRequest& request);

    size_t rowCount() const { return m_rowCount; }
    /// Row 0 can always be read: without rows it holds the variables and what is related to no row.
    const Value& value(const QString& expression, size_t row) const;
    /// An empty condition holds.
    bool holds(const QString& condition, size_t row) const;
    Decimal total(Total kind, const QString& expression, RowRange rows);

private:
    void keepOneDocument();

    QHash<QString, size_t> m_columns;
    QHash<QString, Value> m_variables; ///< By name in capitals. Through SQL they would lose their types.
    Rows m_rows;
    size_t m_rowCount = 0;
    std::map<std::pair<Total, QString>, std::vector<Decimal>> m_runningTotals;
};

} // namespace dolvex
