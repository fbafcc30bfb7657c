// The wizard's way through conditions that the user writes, or through none, to the result.

#include "platform/system/files.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/edit_box.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/form_utilities.h"
#include "ui/framework/forms/text_window.h"
#include "ui/framework/wizard/wizard.h"

#include <QBoxLayout>

namespace dolvex {
namespace {

/// A list in bold into which the user may also type. A size of 0 is the usual one.
CellMaker openList(Context& context, const QStringList& rows, int points = 0)
{
    // The rows are copied into the maker, which is called after this function has returned. The
    // context is held by reference and must outlive the maker.
    return [&context, rows, points](const ControlSource& cell) {
        auto* list = new kzcombo(context, cell);
        QFont bold = scaledFont(list->font(), 1, QFont::Bold);
        if (points > 0)
            bold.setPointSize(points);
        list->setFont(bold);
        {
            // The braces end the blocking right after setEditable(), so setRows() below runs with
            // the list's signals on.
            const QSignalBlocker notTheUsersChange(list);
            list->setEditable(true);
        }
        list->setCompleter(nullptr); // it would make ">=" of ">"
        list->setRows(rows);
        return list;
    };
}

} // namespace

// To filter or not

void kzfiltrospersonalizados::buildQuestionPage()
{
    // Clearing lFiltrando makes the result page lead back to the fields instead of the conditions.
    // Clearing lVerTodos makes its check box agree with a result that has the chosen fields only.
    const auto unfiltered = [this] {
        if (!takeChosenFields())
            return;
        lFiltrando = lVerTodos = false;
        showResult([this] { query.selectUnfiltered(); });
    };
    const Button choices[] = {
        {"&No Filtrar", "Utilice el botón No Filtrar para seleccionar todos los registros en la tabla",
         unfiltered},
        {"&Filtrar registros por Criterio",
         "Utilice el botón Filtrar para seleccionar los registros por criterio",
         [this] { startCustomFilter(); }},
    };

    QBoxLayout& page = addPage(Page::Question);
    page.addStretch(2);
    for (const Button& choice : choices) {
        auto* button = new kzcmdbutton(context(), choice.caption, choice.action);
        // The size follows the font: a height of 16 gives a button of at least 256 by 32.
        button->setMinimumSize(QSize(16, 2) * fontMetrics().height());
        page.addWidget(new kzlabel(choice.tip), 0, Qt::AlignHCenter);
        page.addWidget(button, 0, Qt::AlignHCenter);
        page.addStretch(1);
    }
    page.addStretch(1);
}

// The first step of all three ways on, unfiltered, custom and automatic. It returns false, with
// nothing changed in the query, when no fields are chosen.
bool kzfiltrospersonalizados::takeChosenFields()
{
    if (!hasChosenFields())
        return false;
    desktop().notice("Espere un momento, se estan procesando los campos a filtrar...");
    query.aCamposQryAvanzado = m_fields->chosen();
    // The list of fields in this grid was filled from the earlier choice, so the grid cannot be
    // kept for a new one.
    removeGrid(*m_conditionsHolder);
    // Looked up with find(), because query.conditions() would create the table even for a user who
    // never filters. Conditions already written stay; only the current row moves to the first.
    if (Table* conditions = station().areas.find(query.sTmpAlias2))
        conditions->goTop();
    return true;
}

// The conditions

void kzfiltrospersonalizados::buildConditionsPage()
{
    const auto add = [this] {
        query.addCondition();
        focusCondition();
    };
    const auto explain = [this] {
        desktop().notice(query.catalogue().GetNotaCaption(query.conditions().get("campo").text().trimmed()));
    };
    // Only the grid goes. The conditions stay in their cursor and are shown again when the user
    // comes back.
    const auto goBack = [this] {
        turnTo(Page::Fields);
        removeGrid(*m_conditionsHolder);
    };
    // buildStatement() sets the fields and the filter by which runStatement() selects, so it must
    // succeed before the result is shown.
    const auto goOn = [this] {
        if (!buildStatement())
            return;
        // The statement has just been built from the chosen fields alone, so the box for all
        // fields must start unchecked.
        lVerTodos = false;
        showResult([this] { query.runStatement(); });
    };

    QBoxLayout& page =
        addPage(Page::Conditions, {"1.- Seleccione los campos que desea filtrar.",
                                   "2.- Seleccione la operación de comparación correspondiente",
                                   "3.- Añada las condiciones necesarias y oprima el botón continuar."});
    page.addLayout(m_conditionsHolder = new QVBoxLayout, 1);
    addButtons(page, {{"&Nueva", "Agrega una nueva condición.", add},
                      {"&Quitar", "Elimina la condición seleccionada", [this] { removeCondition(); }},
                      {"&SQL", "Muestra condiciones de filtro en SQL", [this] { showStatement(); }},
                      {"?", "Información acerca del campo seleccionado", explain},
                      {},
                      backButton(goBack),
                      {"C&ontinuar >>", "Ver lista filtrada", goOn},
                      cancelButton()});
}

void kzfiltrospersonalizados::startCustomFilter()
{
    if (!takeChosenFields())
        return;
    lFiltrando = true;
    // query.conditions() creates the table with one empty row on first use, so the grid has a row
    // to fill in from the start.
    m_conditions = newGrid(*m_conditionsHolder, "Kzgrid1", query.conditions().alias(),
                           {{.field = "campo", .header = "Campos", .width = 30, .stretches = true},
                            {.field = "operacion", .header = "Operación", .width = 10},
                            {.field = "valor", .header = "Valor", .width = 30, .stretches = true},
                            {.field = "union", .header = "Unión", .width = 6}});
    // One maker for each column above, in the same order: the loop below matches them by position.
    const CellMaker makers[] = {
        openList(context(), query.aCamposQryAvanzado),
        openList(context(), aOperadores(), 10),
        [this](const ControlSource& cell) { return new TextBox(context(), cell); },
        [this](const ControlSource& cell) { return new kzoptionyoquery(context(), cell); },
    };
    for (int column = 0; const CellMaker& maker : makers)
        m_conditions->setColumnControl(column++, maker, CellsShown::EveryRow);
    m_conditions->setRowHeight(fontMetrics().height() + 10);
    turnTo(Page::Conditions);
    focusCondition();
}

void kzfiltrospersonalizados::focusCondition()
{
    // A row that has just been added gets its controls only when the grid has taken it in, so the
    // refresh comes before the search for the cell.
    m_conditions->Refresh();
    if (QWidget* first = m_conditions->cellControl(m_conditions->page().currentRow(), 0))
        first->setFocus();
}

void kzfiltrospersonalizados::removeCondition()
{
    Table& conditions = query.conditions();
    conditions.remove();
    conditions.goTop();
    // Being at the end right after goTop() means that no row is left. Removing the only condition
    // thus puts an empty one in its place, while removing one of two leaves the other as the
    // current row.
    if (conditions.eof())
        query.addCondition();
    m_conditions->Refresh();
}

// An empty sQry is the sign that conditions or fields are missing. The user is told here, so
// callers only have to stop on false.
bool kzfiltrospersonalizados::buildStatement()
{
    query.QueryPersonalizado();
    if (query.sQry.isEmpty())
        complain("Faltan datos para realizar esta operación");
    return !query.sQry.isEmpty();
}

void kzfiltrospersonalizados::showStatement()
{
    // Built anew, so that the window shows the conditions as they stand in the table now. sQry is
    // only text to read: the selection itself goes by the fields and filter set along with it.
    if (!buildStatement())
        return;
    const QString path = resolvePath(station().installation.home, "sql.txt");
    try {
        writeFile(path, query.sQry.toUtf8());
    } catch (const RuntimeError&) {
        desktop().notice("No se puede abrir o crear el archivo de salida");
    }
    showTextFile(context(), path, "frmSql");
}

// The result

void kzfiltrospersonalizados::buildResultPage()
{
    auto* allFields =
        named(new kzchkbox(context(), ControlSource(lVerTodos), "&Ver todos los campos"), "Kzchkbox1");
    // The handler reads the new choice from lVerTodos, to which the box is bound. Only the columns
    // change, as selectAgain() keeps the filter.
    allFields->onChange = [this] { showResult([this] { query.selectAgain(lVerTodos); }); };
    const auto goBack = [this] {
        // An unfiltered result skips the question page on the way back and returns to the fields.
        turnTo(lFiltrando ? Page::Conditions : Page::Fields);
        removeGrid(*m_resultHolder);
    };

    QBoxLayout& page = addPage(Page::Result);
    page.addLayout(m_resultHolder = new QVBoxLayout, 1);
    page.addWidget(allFields);
    addButtons(page, {{},
                      backButton(goBack),
                      {"C&ontinuar >>", "Seleccionar salida", [this] { leaveResult(); }},
                      cancelButton()});
}

// The selection comes as a function so that it can run between two steps: after the old grid on
// cMainQry is gone, since the cursor is replaced, and before the columns are read from the new
// cursor.
void kzfiltrospersonalizados::showResult(const Guard::Step& selection)
{
    desktop().notice("Se están seleccionando los registros que\rcumplan con las condiciones dadas,  esta\r"
                     "operación puede durar algunos momentos.");
    removeGrid(*m_resultHolder);
    selection();

    std::vector<GridColumn> columns;
    // The columns are those of the cursor and not of aCamposQryAvanzado, because selectAgain() may
    // have taken in all fields.
    for (const Field& field : station().areas.use(cMainQry).layout().fields()) {
        columns.push_back({.field = field.name, .header = query.catalogue().IdentificaDescrip(field.name)});
        desktop().notice(columns.back().header);
    }
    kzgrid* grid = newGrid(*m_resultHolder, "Kzgrid1", cMainQry, std::move(columns));
    turnTo(Page::Result);
    grid->setFocus();
}

void kzfiltrospersonalizados::leaveResult()
{
    if (!station().areas.find(cMainQry))
        return desktop().tell("Por favor, Revise los datos proporcionados.", "Cursor no encontrado.");
    station().areas.select(cMainQry);
    // The last page compares this text to decide where its way back leads, so the spelling must be
    // the same there.
    sFiltroActual = "Personalizado";
    turnTo(Page::Output);
}

} // namespace dolvex
