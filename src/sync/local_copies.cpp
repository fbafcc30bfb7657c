#include "sync/local_copies.h"

#include "base/text.h"
#include "platform/tables/transaction.h"

#include <algorithm>
#include <charconv>

namespace dolvex {
namespace {

/// Of two columns with one name the table's own is the first; the names that a query joins in are the last.
std::optional<size_t> columnFor(const Field& field, const Layout& remote)
{
    const std::vector<Field>& columns = remote.fields();
    if (sameName(field.name, u"grupo") || sameName(field.name, u"marca")) {
        for (size_t column = columns.size(); column-- > 0;) {
            if (sameName(columns[column].name, field.name))
                return column;
        }
    }
    return remote.find(field.name);
}

Value storedAs(const Field& field, const Value& value)
{
    return field.convert(value.isNull() ? Value(QString()) : value);
}

/// Runs \a conversion; false when it met a number that the local field cannot hold.
bool holds(const std::function<void()>& conversion)
{
    try {
        conversion();
        return true;
    } catch (const RuntimeError& error) {
        if (error.number() != ErrorNumber::NumericOverflow)
            throw;
        return false;
    }
}

/// SQLite would store a larger whole number as a floating-point one, which no longer reads as a number of
/// the field's type.
bool isWholeNumberOf64Bits(std::string_view text)
{
    qint64 number = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc() && end == text.data() + text.size();
}

/// How the server's text of a cell becomes the stored text, where the two types allow that short cut.
enum class Shortcut { None, AsItIs, WithoutTrailingBlanks, WithoutTrailingZeros };

Shortcut shortcutBetween(FieldType remote, FieldType local)
{
    using enum FieldType;
    if (remote == Character && local == Character)
        return Shortcut::WithoutTrailingBlanks;
    if (remote == Number && local == Number)
        return Shortcut::WithoutTrailingZeros;
    return remote == Integer && local == Integer ? Shortcut::AsItIs : Shortcut::None;
}

std::string_view withoutTrailing(std::string_view text, char filler)
{
    return text.substr(0, text.find_last_not_of(filler) + 1);
}

/// Carries one column into its field. A catalogue has millions of cells, and making a Value of each would
/// take longer than all the rest of the download.
struct Carrier {
    Field field;
    size_t column;
    Shortcut shortcut;
    Value empty;

    /// False when the field cannot hold the cell.
    bool carry(const RemoteCursor& rows, BulkValue& target) const
    {
        const std::optional<std::string_view> cell = rows.cell(column);
        if (!cell) {
            target = empty;
        } else if (shortcut == Shortcut::None) {
            return holds([&] { target = field.convert(rows.value(column)); });
        } else if (shortcut == Shortcut::AsItIs && !isWholeNumberOf64Bits(*cell)) {
            return false;
        } else if (auto* room = std::get_if<std::string>(&target)) {
            room->assign(shortened(*cell));
        } else {
            target = std::string(shortened(*cell));
        }
        return true;
    }

    std::string_view shortened(std::string_view cell) const
    {
        if (shortcut == Shortcut::WithoutTrailingBlanks)
            return withoutTrailing(cell, ' ');
        const size_t last = cell.find_last_not_of("0123456789");
        const bool endsInDecimals = last != 0 && last != std::string_view::npos && cell[last] == '.';
        return endsInDecimals ? withoutTrailing(withoutTrailing(cell, '0'), '.') : cell;
    }
};

qint64 appendRows(Container& container, const TableDefinition& table, RemoteCursor& rows,
                  QStringList& refused)
{
    std::vector<Carrier> carriers;
    QStringList names;
    for (const Field& field : table.layout->fields()) {
        if (const auto column = columnFor(field, *rows.layout())) {
            const Shortcut shortcut = shortcutBetween(rows.layout()->fields()[*column].type, field.type);
            carriers.push_back({field, *column, shortcut, storedAs(field, {})});
            names.append(field.name);
        }
    }
    Statement& insertion = container.prepared(
        QString("INSERT INTO %1 (%2) VALUES (%3)")
            .arg(quotedName(table.name), quotedNames(names), QStringList(names.size(), "?").join(", ")));

    std::vector<BulkValue> values(carriers.size());
    qint64 count = 0;
    while (rows.next()) {
        bool fits = true;
        for (size_t index = 0; index < carriers.size() && fits; ++index)
            fits = carriers[index].carry(rows, values[index]);
        if (!fits) {
            refused.append(QString::fromUtf8(rows.cell(0).value_or(std::string_view())));
            continue;
        }
        insertion.executeBulk(values);
        ++count;
    }
    return count;
}

} // namespace

std::optional<qint64> ReemplazaTablaLocal(WorkAreas& areas, const QString& table, RemoteCursor remoteRows,
                                          WithoutRows withoutRows, RefusedRows* refused)
{
    if (remoteRows.error())
        return std::nullopt;

    // Closed, so that it opens again on the first of the new rows and without a buffer.
    Container& container = areas.use(table).reader().container();
    const TableDefinition definition = areas.use(table).definition();
    areas.close(table);

    Transaction transaction(container);
    container.execute("DELETE FROM " + quotedName(table));
    QStringList refusedHere;
    const qint64 count = appendRows(container, definition, remoteRows, refusedHere);
    if (remoteRows.error())
        return std::nullopt;
    if (count > 0 || withoutRows == WithoutRows::EmptyTheTable)
        transaction.commit();
    if (refused && !refusedHere.isEmpty())
        (*refused)[table] += refusedHere;
    return count;
}

std::optional<Assignments> localValues(const Layout& local, const Row& remote)
{
    Assignments values;
    const bool fits = holds([&] {
        for (const Field& field : local.fields()) {
            if (const auto column = columnFor(field, *remote.layout))
                values.emplace_back(field.name, storedAs(field, remote.values[*column]));
        }
    });
    return fits ? std::optional(std::move(values)) : std::nullopt;
}

void tellRefusedRows(Prompter& prompter, const RefusedRows& refused)
{
    QStringList lines;
    for (const auto& [table, keys] : refused)
        lines.append(QString("%1: %2").arg(table, keys.join(", ")));
    if (lines.isEmpty())
        return;
    prompter.tell(
        "Estos registros del CRM tienen números que la base de datos local no puede guardar, y no se "
        "recibieron:\r"
            + lines.join('\r'),
        "Zenthora Punto de Venta");
}

} // namespace dolvex
