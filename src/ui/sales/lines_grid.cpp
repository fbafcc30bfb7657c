/*
 * Shows and edits the lines of the sale current in `cot1`, with a set of columns for each till.
 * Typing into a cell records the amount in m_retyped and calls onEdited, through which storeEdit()
 * is to run. That applies the till's rule, stores the line together with the totals, and reports
 * through m_takenBack whether the rule took something back. Refresh() narrows `datcot1` to the
 * current sale; unlink() stores what is pending and lifts that filter.
 */
#include "ui/sales/lines_grid.h"

#include "platform/tables/transaction.h"
#include "sales/capture.h"
#include "sales/catalogue.h"
#include "sales/price_lists.h"
#include "sales/sale_header.h"
#include "sales/sale_line.h"
#include "ui/sales/price_menu.h"
#include "ui/sales/till_controls.h"

namespace dolvex {
namespace {

// Follows the order of currentColumns() and holds for that till alone. A column added or moved
// there must be added or moved here as well, or colours, locks and the price menu land on the
// wrong column.
enum Column { Code, Group, Description, Quantity, UnitPrice, Charge, Discount, Total, Series, Batch };

// The index of `precpublico` in olderColumns(), counted from 0.
constexpr int olderUnitPrice = 3;

QString groupAndBrand(const Row& line)
{
    return line["grupo"].text() + " - " + line["marca"].text();
}

QColor offerOr(const Row& line, const QColor& usual)
{
    return line["oferta"].logical() ? tint::yellow : usual;
}

std::vector<GridColumn> currentColumns(const User& user)
{
    // Only the values 1 and 2 open the charge and discount cells to typing.
    const bool mayAdjust = user.sys_lvajust == 1 || user.sys_lvajust == 2;
    std::vector<GridColumn> columns{
        {.field = "claveprod", .header = "Código", .width = 5},
        {.field = "grupo", .header = "Grupo", .width = 10, .stretches = true},
        {.field = "descprod", .header = "Descripción", .width = 30, .stretches = true},
        {.field = "cantprod", .header = "Cantidad", .mask = quantityMask, .width = 6, .readOnly = false},
        {.field = "precpublico",
         .header = "P.Normal",
         .mask = u"99,999,999.99",
         .width = 7,
         .readOnly = user.sys_lmodprecio != 1},
        {.field = "porccargo", .header = "% Cargo", .mask = u"99.99", .width = 5, .readOnly = !mayAdjust},
        {.field = "porcdesc", .header = "% Desc", .mask = u"99.99", .width = 5, .readOnly = !mayAdjust},
        {.field = "totalprod", .header = "Total", .mask = u"999,999.99", .width = 8},
        // Empty, they leave their room to the description; a typed batch or series shows whole.
        {.field = "series",
         .header = "Datos\nparticulares\ncomo Serie(s)",
         .width = 1,
         .fitsText = true,
         .readOnly = false},
        {.field = "lote", .header = "Lote", .width = 1, .fitsText = true, .readOnly = false},
    };
    // Covers Code up to Discount, which have no usual colour of their own. Total gets its own rule
    // below because it is grey when the line is no offer.
    for (int index = Code; index < Total; ++index)
        columns[index].background = [](const Row& line) { return offerOr(line, {}); };
    columns[Total].background = [](const Row& line) { return offerOr(line, tint::grey); };
    columns[Description].tip = groupAndBrand;
    return columns;
}

/// Rights do not count here.
std::vector<GridColumn> olderColumns()
{
    std::vector<GridColumn> columns{
        {.field = "claveprod", .header = "Código", .width = 5},
        {.field = "descprod", .header = "Descripción", .width = 30, .stretches = true},
        {.field = "cantprod", .header = "Cantidad", .mask = u"9999999.99", .width = 6, .readOnly = false},
        {.field = "precpublico", .header = "Precio", .mask = u"99,999,999.99", .width = 8, .readOnly = false},
        {.field = "totalprod", .header = "Subtotal", .mask = u"999,999,999.99", .width = 9},
        {.field = "ivaprod", .header = "I.V.A.", .mask = u"99,999,999.99", .width = 8},
        {.field = "series", .header = "Datos particulares\ncomo Serie(s)", .width = 16, .readOnly = false},
    };
    columns[1].tip = groupAndBrand;
    columns[olderUnitPrice].tip = [](const Row&) {
        return "Haga un clic derecho para cambiar el precio 1-7";
    };
    return columns;
}

std::vector<GridColumn> columnsFor(Till till, const User& user)
{
    std::vector<GridColumn> columns = till == Till::Current ? currentColumns(user) : olderColumns();
    for (GridColumn& column : columns)
        column.strict = true;
    return columns;
}

} // namespace

LinesGrid::LinesGrid(Context& context, Till till, const Guard::Step& onEdited)
    : kzgrid(context, "datcot1", columnsFor(till, context.station.user))
    , m_station(context.station)
    , m_desktop(context.desktop)
    , m_till(till)
{
    setObjectName("kzGrid2");
    for (int index = 0; index < page().columnCount(); ++index) {
        GridColumn& edited = column(index);
        edited.onEdited = [this, amount = SaleLine::amount(edited.field), onEdited] {
            m_retyped = amount;
            // Has to be cleared before onEdited() runs, because storeEdit() leaves the flag alone
            // when it finds nothing to store. The exchange below reads and clears it again, and a
            // value that was taken back answers false.
            m_takenBack = false;
            onEdited();
            return !std::exchange(m_takenBack, false);
        };
    }
    hideMarks();
    highlightCurrentRow();
    if (till == Till::Older) {
        column(olderUnitPrice).onRightClick = [this](QPoint place) { offerPrices(place); };
    } else if (mayChoosePrice(m_station.user)) {
        column(UnitPrice).onRightClick = [this](QPoint place) {
            if (m_amountsLocked)
                return;
            // The chosen price is typed into the cell, so the cell must be open before the menu
            // is. Leaving the column closes it again.
            setColumnReadOnly(UnitPrice, false);
            offerPrices(place);
        };
        column(UnitPrice).onLeave = [this] { setColumnReadOnly(UnitPrice, true); };
    }
}

void LinesGrid::Refresh()
{
    Table& sale = m_station.areas.use("cot1");
    // Without a current sale the parameter is null. In SQL a comparison with null holds for no
    // row, so the grid is then empty.
    const Filter ofSale{"numcot1 = ?", {sale.eof() ? Value() : sale.get("numcot1")}};
    // Only another sale number sets the filter anew. A refresh within the same sale therefore
    // keeps the current line and column.
    if (lines().reader().filter().parameters != ofSale.parameters) {
        lines().setBuffered(true);
        lines().setOrder("numcot1");
        lines().setFilter(ofSale);
        lines().goTop();
        // Every sale starts where the first one did, so that the same keys reach the same cell of its lines.
        setCurrentColumn(0);
    }
    kzgrid::Refresh();
}

void LinesGrid::unlink()
{
    // The edit belongs to the current line, so it is stored before the filter changes and the
    // position may move.
    storeEdit();
    lines().setFilter({});
}

void LinesGrid::lockAmounts(bool locked)
{
    if (std::exchange(m_amountsLocked, locked) == locked)
        return;
    const std::vector<GridColumn> byRights = currentColumns(m_station.user);
    // Unlocking goes back to the user's rights and does not open everything: with `sys_lmodprecio`
    // other than 1 the quantity opens again, but the unit price stays closed. The indexes are
    // those of the current till's columns.
    for (const Column amount : {Quantity, UnitPrice, Charge, Discount})
        setColumnReadOnly(amount, locked || byRights[amount].readOnly);
}

void LinesGrid::storeEdit()
{
    Table& line = lines();
    // Read and cleared in one step, so that the rule runs once for each typed amount.
    Decimal SaleLine::*const retyped = std::exchange(m_retyped, nullptr);
    if (!line.hasChanges() && !retyped)
        return;
    const std::optional<Row> stored = line.reader().at(line.recno());
    // Without a stored row of this number the rule has no earlier state to compare with, so what
    // was typed is dropped.
    if (!stored)
        return line.revert();
    const auto rule = m_till == Till::Current ? afterEdit : afterOlderEdit;
    const LineEdit edit =
        rule(SaleLine::of(*stored), SaleLine::of(line.row()), m_station.user, m_desktop, retyped);
    m_takenBack = edit.takenBack;
    line.replace(edit.line.amounts());

    // Begins only after the rule has run, since the rule is given the desktop and may show
    // something to the user. Line and totals are then stored together or not at all, which keeps
    // the sale's total in step with its lines.
    Transaction transaction(m_station.fendro());
    line.commit(OnConflict::Overwrite);
    updateTotals(m_station.fendro(), m_station.settings, line.get("numcot1").integer());
    transaction.commit();
}

void LinesGrid::deleteCurrentLine()
{
    if (lines().eof())
        return;
    const Row line = lines().row();
    const QString question = QString("Partida seleccionada:\r\r%1-%2\r\r¿Desea eliminar la partida?")
                                 .arg(line["claveprod"].text(), line["descprod"].text().trimmed());
    if (!m_desktop.confirm(question, "Eliminar Registro", Answer::No))
        return;

    Transaction transaction(m_station.fendro());
    m_station.fendro().execute("DELETE FROM datcot1 WHERE recno = ?", {line.recno});
    updateTotals(m_station.fendro(), m_station.settings, line["numcot1"].integer());
    transaction.commit();
    lines().skip();
    if (lines().eof())
        lines().goBottom();
}

void LinesGrid::offerPrices(QPoint place)
{
    Container& fendro = m_station.fendro();
    const Value claveprod = lines().get("claveprod");
    const std::optional<Row> product = productWithId(fendro, claveprod.integer());
    if (!product)
        return m_desktop.tell("No se encontró: " + claveprod.text(), {}, Icon::None);

    const Decimal factor = conversion(fendro, *product, m_station.areas.use("cot1").row(), 1);
    const QStringList entries = m_till == Till::Current
                                    ? priceMenuEntries(*product, factor, m_station.clock.today())
                                    : olderPriceMenuEntries(*product, factor);
    // Without a positive factor or without entries no menu opens, and the focus stays where it
    // was.
    if (factor <= 0 || entries.isEmpty())
        return;

    setFocus(); // the chosen price is typed
    // The last argument is true when no line follows the current one in the order of the grid.
    openPriceMenu(m_desktop, entries, place, !lines().reader().next(Direction::Forward, &lines().row()));
}

} // namespace dolvex
