// The wizard's automatic filter: a row of cells in which values are chosen, over the rows that have them.

#include "ui/framework/controls/grid_view.h"
#include "ui/framework/field_matching.h"
#include "ui/framework/wizard/wizard.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QScrollBar>

namespace dolvex {
namespace {

/// Each costs a grouped query over the result.
constexpr int mostFields = 10;
// Five fields or fewer start the filter at once. Six to ten ask the user first, and above ten the
// question also says that only the first ten are used.
constexpr int fieldsWithoutAsking = 5;

// A field whose type letter is D, G, L or M gets no list: its cell keeps the grid's own control,
// and its header is the field's name in capitals instead of its description.
bool hasValueList(const Field& field)
{
    return !QString("DGLM").contains(typeLetter(field));
}

} // namespace

void kzfiltrospersonalizados::buildAutomaticPage()
{
    // clearCells() empties the filter row and also selects again, so the result grid is built anew
    // once the cells have been refreshed.
    const auto clear = [this] {
        query.clearCells();
        m_cells->Refresh();
        showAutomaticResult();
    };
    // The grids are taken out before endAutomatic() closes the two cursors that they show.
    const auto goBack = [this] {
        turnTo(Page::Fields);
        removeGrid(*m_cellsHolder);
        removeGrid(*m_automaticHolder);
        query.endAutomatic();
    };
    // The grids and cMainCursor are left as they are, so that the last page can lead back here
    // with the chosen values still in place.
    const auto goOn = [this] {
        query.keepAutomaticResult();
        sFiltroActual = "Automatico";
        turnTo(Page::Output);
    };

    QBoxLayout& page =
        addPage(Page::Automatic,
                {"Seleccione los datos a clasificar, en entradas con teclado oprima el botón filtrar"});
    page.addLayout(m_cellsHolder = new QVBoxLayout);
    // The filter button passes its own caption only because Requery() does nothing for an empty
    // value.
    m_filterButton = addButtons(
        page, {{},
               {"&Quitar Filtros", "Reestablece todos los registros de la tabla", clear},
               {"&Filtrar", "En entradas con teclado, haga click aquí.", [this] { Requery("Filtrar"); }}});
    page.addLayout(m_automaticHolder = new QVBoxLayout, 1);
    addButtons(page, {{}, backButton(goBack), {"C&ontinuar >>", "Seleccionar salida", goOn}, cancelButton()});
}

bool kzfiltrospersonalizados::confirmsFieldCount()
{
    const qsizetype count = m_fields->chosen().size();
    if (count <= fieldsWithoutAsking)
        return true;
    const char* question =
        count > mostFields
            ? "El número de campos seleccionados para esta operación, se redujo a los primeros 10. Esta operación "
              "puede tardar varios minutos en tablas grandes, Oprima el botón SI para continuar o el botón NO "
              "para regresar."
            : "Esta operación puede tardar varios minutos en tablas grandes, Oprima el botón SI para continuar "
              "con los campos seleccionados o el botón NO para regresar.";
    const bool goesOn = desktop().confirm(question, station().run.TITULO_APLICACION);
    // After a No, the empty text takes away the notice that takeChosenFields() put up.
    desktop().notice(goesOn ? "Se estan procesando los campos a filtrar..." : "");
    return goesOn;
}

void kzfiltrospersonalizados::startAutomaticFilter()
{
    if (!takeChosenFields() || !confirmsFieldCount())
        return;
    // startAutomatic() opens the cursors again under the same aliases, so grids left from an
    // earlier start must go first.
    removeGrid(*m_cellsHolder);
    removeGrid(*m_automaticHolder);
    // With 12 fields chosen, the first 10 are filtered; aCamposQryAvanzado still holds all 12.
    query.startAutomatic(m_fields->chosen().mid(0, mostFields));

    // Read from the filter row and not from the chosen list, because startAutomatic() drops
    // repeated fields. The index in this vector is thus also the column's number in the grid.
    const std::vector<Field> fields = station().areas.use(query.sTmpAlias1).layout().fields();
    std::vector<GridColumn> columns;
    for (const Field& field : fields) {
        const QString header =
            hasValueList(field) ? query.catalogue().IdentificaDescrip(field.name) : field.name.toUpper();
        columns.push_back({.field = field.name, .header = header, .readOnly = false});
    }
    m_cells = newGrid(*m_cellsHolder, "Kzgrid1", query.sTmpAlias1, std::move(columns));
    for (int column = 0; column < std::ssize(fields); ++column) {
        // The filter row is still empty here, so cMainCursor holds the unfiltered rows and each
        // list offers the values of the whole table.
        if (hasValueList(fields[column]))
            addValueList(column, fields[column]);
    }

    const int rowHeight = fontMetrics().height() + 10;
    GridView& view = m_cells->view();
    view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_cells->setRowHeight(rowHeight);
    // Room for the header, one row, the scroll bar and the frame on both sides: 24 + 30 + 15 + 2 *
    // 1 gives 71. The bar is kept on, so this height holds whether or not the columns fit.
    m_cells->setFixedHeight(view.horizontalHeader()->sizeHint().height() + rowHeight
                            + view.horizontalScrollBar()->sizeHint().height() + 2 * m_cells->frameWidth());
    showAutomaticResult();
    turnTo(Page::Automatic);
    m_cells->setFocus();
}

void kzfiltrospersonalizados::addValueList(int column, const Field& field)
{
    // The values are queried once, when this maker is created, and shared by the controls it
    // makes. Later filtering therefore does not shorten the lists.
    const auto newList = [this, values = query.distinctValues(field.name)](const ControlSource& cell) {
        auto* list = new kzcomboqry(context(), cell.asText());
        list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon); // measures no row
        list->setRows(values);
        return list;
    };
    m_cells->setColumnControl(column, newList, CellsShown::EveryRow);
}

void kzfiltrospersonalizados::Requery(const Value& chosen)
{
    // There is no filter row before the automatic filter has been started, nor after its grid is
    // gone.
    if (chosen.isEmpty() || !m_cells)
        return;
    desktop().notice("Se están clasificando los datos...");
    // This replaces cMainCursor, which is why the result grid is made again afterwards and not
    // just refreshed.
    query.filterByCells();
    showAutomaticResult();
    desktop().clearNotice();
}

/// Its columns stand under those of the filter row.
void kzfiltrospersonalizados::showAutomaticResult()
{
    const std::vector<GridColumn>& columns = m_cells->page().columns();
    kzgrid* result = newGrid(*m_automaticHolder, "Kzgrid2", cMainCursor, columns);
    // The columns come from the filter row, which is there to be edited; the result is only to be
    // read.
    result->setReadOnly(true);
    for (int column = 0; column < std::ssize(columns); ++column)
        result->setColumnLook(column, columns[column].header, m_cells->view().columnWidth(column));
    result->Refresh();

    // The two bars move together. The lower one is followed through actionTriggered, which comes
    // from the user's actions and before the value changes, hence sliderPosition(). When its range
    // changes, as after the first layout, the upper position is applied again, since a smaller
    // range would have cut it. The connections end with the lower bar, so each new result makes
    // its own.
    QScrollBar* upper = m_cells->view().horizontalScrollBar();
    QScrollBar* lower = result->view().horizontalScrollBar();
    connect(upper, &QScrollBar::valueChanged, lower, &QScrollBar::setValue);
    connect(lower, &QScrollBar::actionTriggered, upper, [=] { upper->setValue(lower->sliderPosition()); });
    connect(lower, &QScrollBar::rangeChanged, upper, [=] { lower->setValue(upper->value()); });
}

} // namespace dolvex
