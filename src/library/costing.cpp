#include "library/costing.h"

#include "platform/tables/transaction.h"

#include <QScopeGuard>

namespace dolvex {
namespace {

/// What one batch gives, or what one issue gets back.
struct Share {
    Row row;
    Decimal quantity;
};
using Shares = std::vector<Share>;
using Holding = Decimal (*)(const Row&);

Decimal inStock(const Row& batch)
{
    return batch["restan"].decimal();
}

Decimal outstanding(const Row& issue)
{
    return issue["salieron"].decimal() - issue["devueltos"].decimal();
}

Filter code(const char* field, const QString& value)
{
    return {QString("trim(%1) = ?").arg(field), {value.trimmed()}};
}

Filter stockOf(const QString& almacen, const QString& cveprod)
{
    return code("cveprod", cveprod) && code("almacen", almacen);
}

Filter stockAtCost(const QString& almacen, const QString& cveprod, const Decimal& costo)
{
    return stockOf(almacen, cveprod) && Filter{"costo = ?", {costo}};
}

Filter returnable(const QString& cveprod)
{
    return code("cveprod", cveprod) && Filter{"trim(tipodev) <> 'P'"};
}

/// Rows that \a order does not tell apart come as they were recorded.
Rows rowsOf(Table& table, const Filter& filter, const QStringList& order = {})
{
    table.commit();
    return table.reader().container().query(QString("SELECT * FROM %1 WHERE %2 ORDER BY %3")
                                                .arg(quotedName(table.definition().name), filter.condition,
                                                     quotedNames(order + QStringList{"recno"})),
                                            filter.parameters);
}

Decimal held(const Rows& rows, Holding holding)
{
    Decimal sum;
    for (const Row& row : rows)
        sum += holding(row);
    return sum;
}

Decimal total(const Shares& shares)
{
    Decimal sum;
    for (const Share& share : shares)
        sum += share.quantity;
    return sum;
}

/// Each row in turn gives what it holds, until nothing is \a missing.
Shares spread(Decimal missing, const Rows& rows, Holding holding)
{
    Shares shares;
    for (const Row& row : rows) {
        const Decimal quantity = std::min(holding(row), missing);
        if (quantity > 0) {
            shares.push_back({row, quantity});
            missing -= quantity;
        }
    }
    return shares;
}

/// Writes over \a read only while it is still what the table holds.
void update(const Table& table, const Row& read, const Assignments& values)
{
    Table stored(table.reader().container(), table.definition().name);
    const auto isAsRead = [&](const Field& field) { return stored.get(field.name) == read[field.name]; };
    if (!stored.tryGo(read["recno"].integer()) || !std::ranges::all_of(stored.layout().fields(), isAsRead)) {
        throw RuntimeError(
            ErrorNumber::UpdateConflict,
            QString("Otro usuario modificó el registro de la tabla \"%1\".").arg(table.alias()));
    }
    stored.replace(values);
}

void takeFromBatches(const Table& entradas, const Shares& shares)
{
    Transaction transaction(entradas.reader().container());
    for (const auto& [batch, quantity] : shares) {
        const Decimal left = inStock(batch) - quantity;
        const Decimal used =
            left.isZero() ? batch["entraron"].decimal() : batch["utiliza"].decimal() + quantity;
        update(entradas, batch, {{"restan", left}, {"utiliza", used}});
    }
    transaction.commit();
}

void giveBackOnIssues(const Table& salidas, const Shares& shares, const QString& numdev)
{
    Transaction transaction(salidas.reader().container());
    for (const auto& [issue, quantity] : shares)
        update(salidas, issue, {{"devueltos", issue["devueltos"].decimal() + quantity}, {"numdev", numdev}});
    transaction.commit();
}

[[nodiscard]] auto announceReturn(Prompter& prompter)
{
    prompter.notice("Actualizando registro de salidas...");
    return qScopeGuard([&prompter] { prompter.clearNotice(); });
}

/// With a tag, the cursor is in cost order.
Table& newCostCursor(WorkAreas& areas, const QString& alias, const QString& tag = {})
{
    const Layout layout({{.name = "costo", .type = FieldType::Number, .width = 12, .decimals = 4},
                         {.name = "utilizar", .type = FieldType::Number, .width = 5}});
    Table& cursor = areas.openCursor(alias, layout, {},
                                     tag.isEmpty() ? std::vector<Tag>() : std::vector{Tag{tag, {"costo"}}});
    cursor.setOrder(tag);
    cursor.setBuffered(true);
    return areas.select(alias);
}

void listCosts(Table& cursor, const Shares& shares)
{
    for (const Share& share : shares)
        cursor.append({{"costo", share.row["costo"]}, {"utilizar", share.quantity}});
    cursor.goTop();
}

void addUpCosts(Table& cursor, const Shares& shares)
{
    for (const Share& share : shares) {
        if (!cursor.locate([&](const Row& row) { return row["costo"] == share.row["costo"]; }))
            cursor.append({{"costo", share.row["costo"]}});
        cursor.set("utilizar", cursor.get("utilizar").decimal() + share.quantity);
    }
    cursor.goTop();
}

} // namespace

bool SumaPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad)
{
    return held(rowsOf(areas.use("entradas"), stockOf(almacen, cveprod)), inStock) >= cantidad;
}

bool SumaCPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad,
               const Decimal& costo)
{
    const Decimal stock = held(rowsOf(areas.use("entradas"), stockAtCost(almacen, cveprod, costo)), inStock);
    return !stock.isZero() && stock >= cantidad;
}

bool IniCostoPEPS(WorkAreas& areas)
{
    newCostCursor(areas, "Costos");
    return true;
}

Decimal CostoPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad)
{
    Table* entradas = areas.find("entradas");
    if (!entradas)
        return 0;
    Table& costs = areas.select("Costos");

    const QStringList oldestFirst =
        entradas->definition().tag("PEPS").fields.mid(2); // past warehouse, product
    const Rows batches = rowsOf(*entradas, stockOf(almacen, cveprod), oldestFirst);
    if (held(batches, inStock) < cantidad)
        return 0;
    const Shares taken = spread(cantidad, batches, inStock);
    takeFromBatches(*entradas, taken);
    addUpCosts(costs, taken);
    return total(taken);
}

bool IniCostoDVPEPS(WorkAreas& areas)
{
    newCostCursor(areas, "CostosDV", "Cost_SIDX");
    return true;
}

Decimal DVCostoPEPS(WorkAreas& areas, Prompter& prompter, const QString& cveprod, const QString& numcot1,
                    const Decimal& cantidad, const QString& numdev)
{
    Table& salidas = areas.use("salidas");
    Table& costs = areas.select("CostosDV");
    const Shares returned =
        spread(cantidad, rowsOf(salidas, returnable(cveprod) && code("numcot1", numcot1)), outstanding);
    if (total(returned) < cantidad)
        return 0;

    const auto notice = announceReturn(prompter);
    giveBackOnIssues(salidas, returned, numdev);
    listCosts(costs, returned);
    return total(returned);
}

Decimal DCCostoPEPS(WorkAreas& areas, const QString& almacen, const QString& cveprod, const Decimal& cantidad,
                    const QString& compra, const Decimal& costo)
{
    Table& entradas = areas.select("entradas");
    Rows batches = rowsOf(entradas, stockAtCost(almacen, cveprod, costo), {"folio"});
    if (held(batches, inStock) < cantidad)
        return 0;

    const auto own = std::ranges::find_if(batches, [&](const Row& batch) {
        return batch["compra"].text().trimmed() == compra.trimmed() && inStock(batch) > 0;
    });
    if (own != batches.end())
        std::rotate(batches.begin(), own, own + 1);
    const Shares taken = spread(cantidad, batches, inStock);
    takeFromBatches(entradas, taken);
    return total(taken);
}

Decimal DTCostoPEPS(WorkAreas& areas, Prompter& prompter, const QString& cveprod, const QString& servicio,
                    const Decimal& cantidad, const QString& numdev, const QString& receiving,
                    const QString& issuing)
{
    Table& salidas = areas.use("salidas");
    Table& costs = newCostCursor(areas, "CostosDT", "Cost_TIDX");
    const Filter ofService = code("servicio", servicio);
    const Rows issues =
        rowsOf(salidas, returnable(cveprod) && code("almacen", issuing) && ofService, {"folio"});
    if (held(issues, outstanding) < cantidad)
        return 0;

    Table& entradas = areas.use("entradas");
    const Shares returned = spread(cantidad, issues, outstanding);
    const Shares taken =
        spread(cantidad, rowsOf(entradas, stockOf(receiving, cveprod) && ofService, {"folio"}), inStock);

    const auto notice = announceReturn(prompter);
    Transaction bothSides(salidas.reader().container());
    giveBackOnIssues(salidas, returned, numdev);
    takeFromBatches(entradas, taken);
    bothSides.commit();
    listCosts(costs, returned);
    return total(taken);
}

} // namespace dolvex
