/*
 * Lays real controls over the cells of a grid's page and ties each to the record that its cell
 * shows. follow() makes them through the column's maker, places, refreshes and hides them. A
 * control belongs to a place on the page, not to a record: when the page moves, only the cell's
 * recno changes, and the source made by sourceOf() looks it up at every read and write. Focus
 * entering a control makes its record the current one.
 */
#include "ui/framework/controls/cell_controls.h"

#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/grid_view.h"

#include <QApplication>
#include <QHeaderView>

namespace dolvex {
namespace {

/// The control itself, or the buttons of a group.
QWidgetList focusStops(QWidget& control)
{
    // follow() takes the first stop, so a control that accepts no focus itself must have a child
    // widget.
    return control.focusPolicy() == Qt::NoFocus ? control.findChildren<QWidget*>() : QWidgetList{&control};
}

} // namespace

CellControls::CellControls(Context& context, QString recordSource, kzgrid& grid, GridView& view)
    : m_context(context)
    , m_recordSource(std::move(recordSource))
    , m_grid(grid)
    , m_view(view)
{
    connect(view.horizontalHeader(), &QHeaderView::sectionResized, this, [this] {
        for (const auto& [place, cell] : m_cells)
            cell.control->setGeometry(m_view.visualRect(m_grid.page().index(place.first, place.second)));
    });
    connect(qApp, &QApplication::focusChanged, this, [this] {
        const std::optional<Place> place = focusedPlace();
        if (!place)
            return;
        m_grid.setCurrentColumn(place->second);
        m_view.scrollTo(m_grid.page().index(place->first, place->second));
        // Moving the table refreshes the grid, which must wait until the focus change is over. The
        // recno is copied now, since the cell may show another record by then.
        m_context.desktop.defer(m_grid, [this, recno = m_cells[*place].recno] { goTo(recno); });
    });
}

/// The controls read and write through this object, so they must not outlive it.
CellControls::~CellControls()
{
    // The map is emptied first, so that a focus change set off by a deletion finds no cell to act
    // on.
    for (const auto& cell : std::exchange(m_cells, {}))
        delete cell.second.control;
}

void CellControls::setMaker(int column, CellMaker maker, CellsShown shown)
{
    std::erase_if(m_cells, [column](const auto& cell) {
        if (cell.first.second != column)
            return false;
        // Without a parent it leaves the view at once, though it is deleted later.
        cell.second.control->setParent(nullptr);
        cell.second.control->deleteLater(); // it may be the one whose change has led here
        return true;
    });
    m_columns[column] = {std::move(maker), shown};
}

QWidget* CellControls::at(int row, int column) const
{
    const auto found = m_cells.find({row, column});
    // isHidden() asks whether the control itself was hidden, so one in a window not yet shown
    // still counts.
    return found == m_cells.end() || found->second.control->isHidden() ? nullptr : found->second.control;
}

std::optional<CellControls::Place> CellControls::focusedPlace() const
{
    for (const auto& [place, cell] : m_cells) {
        if (cell.control->isAncestorOf(QApplication::focusWidget()))
            return place;
    }
    return std::nullopt;
}

// The order matters: controls are shown first, then the focus moves, and only then are the others
// hidden. Hiding the focused control earlier would let Qt choose where the focus goes.
void CellControls::follow()
{
    const GridPage& page = m_grid.page();
    const auto isShown = [&](Place place) {
        return place.first < page.rowCount()
               && (m_columns[place.second].shown == CellsShown::EveryRow
                   || place == Place(page.currentRow(), m_grid.currentColumn()));
    };
    const std::optional<Place> focused = focusedPlace();
    for (const auto& column : m_columns) {
        for (int row = 0; row < page.rowCount(); ++row) {
            if (isShown({row, column.first}))
                show({row, column.first});
        }
    }

    // What is typed next must go to the current row.
    if (focused && (focused->first != page.currentRow() || !isShown(*focused))) {
        // If the focus was at row 2, column 1 and row 3 is now current, the control at row 3,
        // column 1 takes it. If none is shown there, the grid view does.
        QWidget* heir =
            isShown({page.currentRow(), focused->second}) ? at(page.currentRow(), focused->second) : nullptr;
        (heir ? focusStops(*heir).front() : &m_view)->setFocus();
    }
    for (const auto& [place, cell] : m_cells)
        cell.control->setVisible(isShown(place));
}

void CellControls::show(Place place)
{
    const qint64 recno = m_grid.page().rows()[place.first].recno;
    // The recno is stored before the maker runs, because a control such as kzchkbox reads its
    // source while it is being built.
    const bool showsAnotherRow = std::exchange(m_cells[place].recno, recno) != recno;
    QWidget*& control = m_cells[place].control;
    if (!control) {
        control = m_columns[place.second].maker(sourceOf(place));
        control->setParent(m_view.viewport());
        control->setAutoFillBackground(true);
        chainFocus();
    }
    control->setGeometry(m_view.visualRect(m_grid.page().index(place.first, place.second)));
    control->show();
    // A focused control that still shows the same record is left alone, or a refresh would wipe
    // out what is being typed.
    if (auto* bound = dynamic_cast<Control*>(control); bound && (showsAnotherRow || !control->hasFocus()))
        bound->Refresh();
}

// Runs from the view through the cells by row and then column, and is done again for each new
// control, since that one may belong between two others.
void CellControls::chainFocus()
{
    QWidget* previous = &m_view;
    for (const auto& cell : m_cells) {
        for (QWidget* stop : focusStops(*cell.second.control))
            QWidget::setTabOrder(std::exchange(previous, stop), stop);
    }
}

ControlSource CellControls::sourceOf(Place place)
{
    const ControlSource current(m_context.station.areas,
                                m_recordSource + '.' + m_grid.page().columns()[place.second].field);
    // Gives 0 once the cell has been removed, as a replaced control lives on until its deferred
    // deletion.
    const auto recno = [this, place] { return m_cells.contains(place) ? m_cells[place].recno : 0; };
    const auto read = [this, current, recno] {
        const Table* table = m_context.station.areas.find(m_recordSource);
        if (!table || table->recno() == recno())
            return current.read();
        // Another row is read through the table's reader, so that painting a page need not move
        // the table; a row that is gone reads as null.
        const std::optional<Row> row = table->reader().at(recno());
        return row ? (*row)[current.field().name] : Value();
    };
    const auto write = [this, current, recno](const Value& value) {
        Table* table = m_context.station.areas.find(m_recordSource);
        // The field source writes to the current record, so the table must be on this cell's
        // record first; if it cannot go there, nothing is written.
        if (table && (table->recno() == recno() || table->tryGo(recno())))
            current.write(value);
        m_context.desktop.defer(m_grid, [this] { m_grid.Refresh(); });
    };
    return {current.name(), current.field(), read, write};
}

void CellControls::goTo(qint64 recno)
{
    Table* table = m_context.station.areas.find(m_recordSource);
    // Doing nothing when the table is already there keeps a refresh that moves the focus from
    // causing another refresh.
    if (table && table->recno() != recno && table->tryGo(recno))
        m_grid.Refresh();
}

// Asks only the control that has the focus, and is true when there is none. False means that its
// entry could not be written.
bool CellControls::flush()
{
    const std::optional<Place> place = focusedPlace();
    auto* bound = place ? dynamic_cast<Control*>(m_cells[*place].control) : nullptr;
    return !bound || bound->flush();
}

} // namespace dolvex
