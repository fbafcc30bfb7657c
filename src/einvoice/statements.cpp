/*
 * Builds parameterised INSERT and UPDATE statements from column lists and runs them on the remote
 * connection. Values stay as given until run() converts them.
 */
#include "einvoice/statements.h"

#include "station/connection.h"

namespace dolvex::einvoice {
namespace {

// A decimal 12.5 goes out as "12.5000"; values that are neither decimals nor texts pass unchanged.
Value asSent(const Value& value)
{
    if (value.holds<Decimal>())
        return value.decimal().toString(4);
    return value.holds<QString>() ? value.text().trimmed() : value;
}

} // namespace

RemoteStatement RemoteStatement::insert(const QString& table, const Assignments& columns)
{
    auto [sql, values] = remoteInsertion(table, columns);
    return {std::move(sql), std::move(values)};
}

// Columns `a` and `b` give "SET a = ?, b = ? WHERE ...", with the values in the same order.
RemoteStatement RemoteStatement::update(const QString& table, const Assignments& columns,
                                        const QString& idColumn, qint64 id)
{
    QStringList names;
    Values values;
    for (const auto& [name, value] : columns) {
        names.append(name);
        values.push_back(value);
    }
    // Last, because the id's placeholder stands behind those of the columns.
    values.emplace_back(id);
    return {QString("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(table, names.join(" = ?, "), idColumn), values};
}

RemoteResult RemoteStatement::run(Station& station) const
{
    Values sent;
    std::ranges::transform(parameters, std::back_inserter(sent), asSent);
    return remoteExecute(station, sql, sent);
}

void RemoteStatement::reportFailure(Station& station, const QString& caption) const
{
    station.prompter.tell("Fallo en la consulta:" + sql, caption);
}

} // namespace dolvex::einvoice
