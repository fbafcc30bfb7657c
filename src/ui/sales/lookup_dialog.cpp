/*
 * Runs a search window over the table that a Lookup describes, and shows the rows in a grid
 * through a work area of its own. The constructor opens that area with a filter that lists
 * nothing. Typing runs search(), which replaces the filter with the rows whose chosen field begins
 * with the text. Init() prepares the texts to search and Unload() drops them and closes the area.
 * Accepting stores the current row's id in sRetVal, while cancelling leaves sRetVal as it is.
 */
#include "ui/sales/lookup_dialog.h"

#include "base/text.h"
#include "sales/catalogue.h"
#include "ui/framework/controls/choices.h"
#include "ui/sales/till_controls.h"

#include <QBoxLayout>

namespace dolvex {
namespace {

constexpr char resultAlias[] = "cBusProd";

} // namespace

LookupDialog::LookupDialog(Context& context, Lookup lookup)
    : kzforma0(context, lookup.caption)
    , m_lookup(std::move(lookup))
    , m_searchRow(new QHBoxLayout)
{
    setObjectName(m_lookup.windowName);
    setTitleButtons(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    setMinimumSize(612, 338);
    growText(*this);
    ctoolbar = true;

    WorkAreas& areas = station().areas;
    // An area still open under this alias is closed first, so that the alias can stand for this
    // lookup's table. The filter is set at once, so the grid starts empty and not with the whole
    // table.
    areas.close(resultAlias);
    areas.open(m_lookup.table, resultAlias).setFilter(nothing());
    areas.select(resultAlias);

    std::vector<GridColumn> columns = m_lookup.columns;
    for (GridColumn& column : columns)
        column.background = m_lookup.background;
    m_grid = new kzgridcxc(context, resultAlias, std::move(columns));
    m_grid->setRowHeight(22);
    m_grid->highlightCurrentRow();
    captionColumns(true);

    kzlabel* instructions = newCaption(m_lookup.instructions);
    instructions->setWordWrap(true);
    buildSearchRow();

    auto* layout = new QVBoxLayout(body());
    layout->addWidget(instructions);
    layout->addLayout(m_searchRow);
    layout->addWidget(m_grid, 1);
    layout->addLayout(newButtonRow());
    resize(m_grid->sizeHint().width() + 40, 37 * m_grid->fontMetrics().height());
    setTabOrder(m_searchBox, m_grid->focusProxy());
}

void LookupDialog::buildSearchRow()
{
    m_searchBox = new kztextbox(context(), ControlSource(m_typed));
    m_searchBox->setCapitals(true);
    m_searchBox->onChange = [this] {
        // Emptying the box starts no search, so the last rows found stay listed. Spaces alone do
        // start one, and it lists nothing.
        if (!m_searchBox->text().isEmpty())
            search(nothing());
    };

    QStringList captions;
    for (const Lookup::SearchField& field : m_lookup.searchFields)
        captions.append(field.caption);
    auto* fields = new kzcombo(context(), ControlSource(m_searchField));
    fields->setRows(captions);

    m_searchRow->addWidget(m_searchBox, 1);
    m_searchRow->addSpacing(8);
    m_searchRow->addWidget(new kzlabel("Buscar por:"));
    m_searchRow->addWidget(fields);
}

QLayout* LookupDialog::newButtonRow()
{
    const auto accept = [this] {
        // On an empty list there is no row to take an id from; the window closes all the same.
        if (!result().eof())
            sRetVal = result().get(m_lookup.idField).integer();
        Release();
    };
    auto* row = new QHBoxLayout;
    row->addWidget(new KeyCaption(context(), "F1", "Agregar a Venta"));
    row->addStretch();
    row->addWidget(newButton(
        context(), {"Kzcmdbutton1", "&Aceptar", "button_ok", "Cierra la forma aceptando la selección."},
        accept));
    row->addWidget(newButton(context(), {nullptr, "&Cancelar", "button_cancel", "Cierra la forma"},
                             [this] { Release(); }));
    return row;
}

void LookupDialog::Init()
{
    kzforma0::Init();
    sAliasBusqueda = resultAlias;
    station().fendro().keepInMemory(m_lookup.table);
    // Brings the texts of the chosen field up to date on opening, before anything is typed. The
    // combo counts its rows from 1 and the fields count from 0, hence the subtraction.
    searchedTexts(m_lookup.searchFields[m_searchField - 1].field).update();
}

void LookupDialog::Activate()
{
    // Selecting also makes this the current area again. The grid takes the focus only when it has
    // rows to move through.
    if (!station().areas.select(resultAlias).eof())
        m_grid->setFocus();
}

void LookupDialog::Unload()
{
    station().areas.close(resultAlias);
    m_searchedTexts.clear();
    station().fendro().releaseMemory();
}

Table& LookupDialog::result() const
{
    return station().areas.use(resultAlias);
}

void LookupDialog::search(const Filter& otherwise)
{
    const QString sDato = m_searchBox->text();
    const char* field = m_lookup.searchFields[m_searchField - 1].field;
    desktop().notice("Buscando registros...");
    result().setFilter(isBlank(sDato) ? otherwise && m_lookup.listed
                                      : beginningWith(searchedTexts(field), sDato));
    // A blank search counts as an empty list only when the filter given for it is nothing(). With
    // any other filter the usual headers stay.
    captionColumns(isBlank(sDato) && otherwise.condition == nothing().condition);
    m_grid->showFirstRows();
    desktop().clearNotice();
}

void LookupDialog::captionColumns(bool listsNothing)
{
    for (const auto& [column, header] : m_lookup.emptyListHeaders)
        m_grid->setColumnHeader(column, listsNothing ? header : m_lookup.columns.at(column).header);
}

SearchedTexts& LookupDialog::searchedTexts(const char* field)
{
    // Each field gets one entry, made when it is first searched and used again until Unload()
    // clears them all.
    for (SearchedTexts& texts : m_searchedTexts) {
        if (texts.field() == field)
            return texts;
    }
    return m_searchedTexts.emplace_back(result().reader().container(), m_lookup.table, field,
                                        m_lookup.listed);
}

void LookupDialog::keyPressEvent(QKeyEvent* event)
{
    const bool isEnter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Columns count from 0: with five cancelling columns, Enter closes the window in columns 0 to
    // 4, and from column 5 on it goes to the base form. Outside the grid Enter does not cancel.
    const bool cancels = m_grid->hasFocus() && m_grid->currentColumn() < m_lookup.cancellingColumns;
    if (event->key() == Qt::Key_Escape || (isEnter && cancels)) {
        desktop().keyboard().clearQueue();
        Release();
    } else if (event->key() == Qt::Key_Down && m_searchBox->hasFocus()) {
        m_grid->setFocus();
    } else {
        kzforma0::keyPressEvent(event);
    }
}

// The record toolbar

Navigation LookupDialog::moveBy(const std::function<void(Table&)>& move)
{
    move(result());
    // A step forward from the last row ends behind it. Going back to the last row keeps a current
    // one for the grid and for accepting.
    if (result().eof())
        result().goBottom();
    m_grid->Refresh();
    return FILE_OK;
}

Navigation LookupDialog::cmdGoTop()
{
    return moveBy(&Table::goTop);
}

Navigation LookupDialog::cmdPrev()
{
    return moveBy([](Table& rows) { rows.skip(-1); });
}

Navigation LookupDialog::cmdNextReg()
{
    return moveBy([](Table& rows) { rows.skip(1); });
}

Navigation LookupDialog::cmdGoBottom()
{
    return moveBy(&Table::goBottom);
}

} // namespace dolvex
