/*
 * Lets the user put together one or two conditions and moves the selected table to a row that
 * meets them. The field lists are rebuilt whenever another table turns out to be selected, which
 * also ends a search in progress. A first search copies the chosen fields and operations into
 * m_search, and later searches go on from there. Both kinds end in scan(), which first lets the
 * form behind settle its changed row, then moves the table and refreshes the forms and toolbars.
 * lEncontrado links one search to the next: without a match there is nothing to continue from.
 */
#include "ui/framework/forms/search_dialog.h"

#include "base/text.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/form_utilities.h"
#include "ui/framework/toolbars/tool_bar.h"

#include <QGridLayout>

namespace dolvex {
namespace {

constexpr char caption[] = "Búsqueda de Registros";

// These are the row numbers of the operators list in addConditionRow(), so both must keep the same
// order. Blank and Null, which take no value, have to stay last, because the value box is enabled
// by a comparison with Blank.
enum Operation { Equal, Different, Greater, Smaller, Blank, Null };

/// Below, at or above 0. Of a text, only as much counts as is wanted.
int compared(const Value& stored, const Value& wanted)
{
    // The stored text is cut or padded to the length of the wanted one. Wanted "Gar" equals stored
    // "Garcia", while a stored "Ga" is compared as "Ga" and a space.
    if (wanted.holds<QString>())
        return stored.text().leftJustified(wanted.text().size(), ' ', true).compare(wanted.text());
    // Dates become day numbers, so one comparison of decimals serves both dates and numbers.
    const auto amount = [&wanted](const Value& value) {
        return wanted.holds<QDate>() ? Decimal(value.date().toJulianDay()) : value.decimal();
    };
    return amount(stored) < amount(wanted) ? -1 : amount(stored) > amount(wanted) ? 1 : 0;
}

// Nulls are dealt with first: a null value meets Null and nothing else, so it does not count as
// different from 5 either.
bool meets(const Value& stored, int operation, const Value& wanted)
{
    if (operation == Null || stored.isNull())
        return operation == Null && stored.isNull();
    // A text is judged by its first character alone, the other types by isEmpty().
    if (operation == Blank)
        return stored.holds<QString>() ? isBlank(stored.text().left(1)) : stored.isEmpty();
    // With 7 stored and 5 wanted the order is above 0, which meets Greater and Different but
    // neither Equal nor Smaller.
    const int order = compared(stored, wanted);
    return order == 0 ? operation == Equal
                      : operation == Different || operation == (order > 0 ? Greater : Smaller);
}

} // namespace

kzbusca::kzbusca(Context& context)
    : kzforma0(context, caption)
{
    setObjectName("kzbusca");
    setWindowIcon(picture("binoculares"));
    setTitleButtons(Qt::WindowMinimizeButtonHint);

    auto* frame = new kzshape;
    auto* conditions = new QGridLayout(frame);
    conditions->setColumnStretch(2, 1);
    m_rows[0] = addConditionRow(*conditions, 1);
    // The choice is kept in m_join, where 1, its initial value, makes findFirst() ask for all
    // conditions at once.
    auto* join = new kzradiobutton(context, ControlSource(m_join), {"&Y", "&O"}, Qt::Horizontal);
    conditions->addWidget(named(join, "optgrpAndOr"), conditions->rowCount(), 0);
    m_rows[1] = addConditionRow(*conditions, 2);
    auto* keepsCase = new kzchkbox(context, ControlSource(m_keepsCase), "Sens&ible a Minúsculas");
    conditions->addWidget(named(keepsCase, "chkCaseSensitive", "Búsca palabras con letras minúsculas"),
                          conditions->rowCount(), 0, 1, 3);

    auto* layout = new QVBoxLayout(body());
    layout->addWidget(frame);
    layout->addLayout(newButtons());
}

// The number only tells the object names apart, as in cboFields1 and cboFields2. The returned
// struct merely points to the controls, so copies of it remain good for as long as the window has
// them.
kzbusca::ConditionRow kzbusca::addConditionRow(QGridLayout& layout, int number)
{
    const QString suffix = QString::number(number);
    const ConditionRow row{named(new kzcombo(context(), ControlSource::own(0)), "cboFields" + suffix,
                                 "Seleccione el campo de búsqueda"),
                           named(new kzcombo(context(), ControlSource::own(1)), "cboOperators" + suffix,
                                 "Seleccione la operación lógica"),
                           named(new kztextbox(context()), "TxtExpr" + suffix, "Dato a localizar")};
    row.fields->setMinimumContentsLength(20);
    row.value->setMinimumWidth(24 * fontMetrics().averageCharWidth());
    row.operators->setRows({"Igual", "No Igual", "Mayor que", "Menor que", "En blanco", "Es nulo"});
    // Captures the row by value, since the local variable is gone by the time the user picks an
    // operation.
    row.operators->onChange = [row] {
        row.value->setEnabled(row.operators->currentIndex() < Blank);
        if (!row.value->isEnabled())
            row.value->setControlValue("");
    };

    const int line = layout.rowCount();
    const std::pair<const char*, QWidget*> cells[] = {
        {"Campo:", row.fields}, {"Operación:", row.operators}, {"Valor:", row.value}};
    for (int column = 0; const auto& [label, control] : cells) {
        layout.addWidget(new kzlabel(label), line, column);
        layout.addWidget(control, line + 1, column++);
    }
    return row;
}

QLayout* kzbusca::newButtons()
{
    auto* first = new kzcmdbutton(context(), "Buscar &Primero", [this] { findFirst(); });
    auto* next = new kzcmdbutton(context(), "Buscar &Siguiente", [this] { findNext(); });
    auto* cancel = new kzcmdbutton(context(), "&Cancelar", [this] { Release(); });
    setDefaultButton(first);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(named(first, "cmdPrimero", "Localiza el primer registro que coincida"));
    buttons->addWidget(named(next, "cmdSiguiente", "Localiza el siguiente registro que coincida"));
    buttons->addWidget(named(cancel, "cmdCancelar", "Cierra la ventana"));
    return buttons;
}

// Destroy() undoes what is done here to the context and the toolbar, so a change to one calls for
// the same in the other.
void kzbusca::Init()
{
    context().oBusca = this;
    if (context().otoolbar)
        context().otoolbar->setButtonEnabled("cmdBuscar", false);
    // With the alias noted and no match yet, a search for the next row does nothing until a first
    // search has succeeded.
    sAliasActual = selectedAlias();
    listFields();
    kzforma0::Init();
}

/// The position is not stored.
void kzbusca::Destroy()
{
    // The context must not go on pointing to a window that is closing.
    context().oBusca = nullptr;
    if (ToolBar* bar = context().otoolbar) {
        bar->setButtonEnabled("cmdBuscar", true);
        bar->setEnabled(true);
    }
}

/// With a minimise box Qt brings along a close box, which would do nothing here.
void kzbusca::showEvent(QShowEvent* event)
{
    // This only changes the recorded flags. setWindowFlags() would hide the window that is just
    // being shown.
    overrideWindowFlags(windowFlags() & ~Qt::WindowSystemMenuHint);
    kzforma0::showEvent(event);
}

// Coming from a form without ctoolbar, or with no table selected, leaves the lists as they were.
void kzbusca::Activate()
{
    const auto* behind = dynamic_cast<BaseForm*>(desktop().formBehind());
    if (behind && behind->ctoolbar && station().areas.selected())
        listFields();
}

// Goes over all forms and not just the one behind, because others may show the table that was
// moved.
void kzbusca::ActualizaFormas()
{
    for (Form* form : desktop().forms())
        form->Refresh();
    for (QToolBar* bar : desktop().window().findChildren<QToolBar*>())
        refreshControls(*bar);
}

QString kzbusca::selectedAlias() const
{
    const Table* table = station().areas.selected();
    return table ? table->alias() : QString();
}

/// Lists that are the selected table's already keep what the user has chosen in them.
void kzbusca::listFields()
{
    // The new alias is stored in any case and the old one is handed to the comparison, so
    // m_listedAlias is already right for the field names below.
    if (sameName(std::exchange(m_listedAlias, selectedAlias()), selectedAlias()))
        return;
    lEncontrado = false;
    aCampos.clear();
    aDescrips.clear();
    aTipos.clear();
    const Table* table = station().areas.selected();
    // The three lists grow together, and a field without a caption is left out of all of them.
    // That keeps the row number of the field list valid as an index into each.
    for (const Field& field : table ? table->layout().fields() : std::vector<Field>()) {
        if (field.caption.isEmpty())
            continue;
        aCampos.append(m_listedAlias + '.' + field.name);
        aDescrips.append(field.caption);
        aTipos.append(typeLetter(field));
    }
    for (const ConditionRow& row : m_rows) {
        row.fields->setControlValue(0);
        row.fields->setRows(aDescrips);
    }
}

void kzbusca::findFirst()
{
    listFields(); // conditions on another table's fields mean nothing here
    Search search{.needsAll = m_join == 1, .keepsCase = m_keepsCase};
    for (const ConditionRow& row : m_rows) {
        // The index is -1 while no field is chosen, and such a row adds no condition. section()
        // drops the alias: "clientes.nombre" becomes "nombre".
        if (const int index = row.fields->currentIndex(); index >= 0)
            search.conditions.push_back(
                {aCampos[index].section('.', 1), aTipos[index], row.operators->currentIndex(), row.value});
    }
    if (search.conditions.empty())
        return desktop().tell("Por favor, primero prepare las condiciones de búsqueda.", caption);

    // Replaced only once there are conditions, so an empty attempt leaves the earlier search in
    // place.
    m_search = std::move(search);
    sAliasActual = selectedAlias();
    scan(ScanFrom::FirstRow);
}

// If another table has been selected since the last first search, that search's conditions no
// longer apply and a new one starts. On the same table it goes on only after a match.
void kzbusca::findNext()
{
    if (!sameName(selectedAlias(), sAliasActual))
        findFirst();
    else if (lEncontrado)
        scan(ScanFrom::NextRow);
}

void kzbusca::scan(ScanFrom start)
{
    // Moving would store a changed row behind the back of the form that shows it.
    Table& table = station().areas.current();
    auto* behind = dynamic_cast<BaseForm*>(desktop().formBehind());
    // When the form answers FILE_CANCEL the search is given up before anything moves, and
    // lEncontrado keeps its value.
    if (behind && (table.hasChanges() || table.isAppended()) && behind->cmdMoveRecno() == FILE_CANCEL)
        return;

    // Converted once for the whole scan, in the order of the conditions, so that both share an
    // index.
    Values wanted;
    for (const Condition& condition : m_search.conditions) {
        const QString typed = condition.value->text();
        wanted.push_back(typedValue(condition.type, m_search.keepsCase ? typed : typed.toUpper()));
    }
    lEncontrado = locateOrStay(table, start, [&](const Row& row) {
        size_t met = 0;
        // Counts the conditions that the row meets. With one met out of two, "Y" fails, as 1 is
        // not 2, and "O" succeeds.
        for (size_t index = 0; const Condition& condition : m_search.conditions)
            met += meets(row[condition.field], condition.operation, wanted[index++]) ? 1 : 0;
        return m_search.needsAll ? met == wanted.size() : met > 0;
    });
    if (lEncontrado)
        return ActualizaFormas();
    desktop().tell(start == ScanFrom::FirstRow ? "No se encontraron registros que coincidan."
                                               : "No hay más registros que coincidan.",
                   caption);
}

} // namespace dolvex
