#include "einvoice/statements.h"

#include "station/connection.h"

namespace dolvex::einvoice {
namespace {

std::pair<QStringList, Values> split(const Assignments& columns)
{
    std::pair<QStringList, Values> parts;
    for (const auto& [name, value] : columns) {
        parts.first.append(name);
        parts.second.push_back(value);
    }
    return parts;
}

Value asSent(const Value& value)
{
    if (value.holds<Decimal>())
        return value.decimal().toString(4);
    return value.holds<QString>() ? value.text().trimmed() : value;
}

} // namespace

RemoteStatement RemoteStatement::insert(const QString& table, const Assignments& columns)
{
    const auto [names, values] = split(columns);
    return {QString("INSERT INTO %1 (%2) VALUES (%3)")
                .arg(table, names.join(", "), QStringList(names.size(), "?").join(", ")),
            values};
}

RemoteStatement RemoteStatement::update(const QString& table, const Assignments& columns,
                                        const QString& idColumn, qint64 id)
{
    auto [names, values] = split(columns);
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
