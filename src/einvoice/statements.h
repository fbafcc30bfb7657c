#pragma once

#include "station/station.h"

/// Remote statements, made from lists of columns.
namespace dolvex::einvoice {

/// Amounts are sent with four decimals, and texts without the blanks around them.
struct RemoteStatement {
    QString sql;
    Values parameters;

    static RemoteStatement insert(const QString& table, const Assignments& columns);
    static RemoteStatement update(const QString& table, const Assignments& columns, const QString& idColumn,
                                  qint64 id);

    RemoteResult run(Station& station) const;
    /// Shows the statement, which holds none of its values.
    void reportFailure(Station& station, const QString& caption) const;
};

} // namespace dolvex::einvoice
