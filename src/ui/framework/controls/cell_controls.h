#pragma once

#include "ui/framework/context.h"
#include "ui/framework/controls/control_source.h"

#include <map>

namespace dolvex {

class GridView;
class kzgrid;

/// Makes a bound control for one cell.
using CellMaker = std::function<QWidget*(const ControlSource& cell)>;
enum class CellsShown { Current, EveryRow };

/// The controls that lie over a grid's cells: at most one for each cell of its page, made when first needed.
/// Entering one, or changing its value, makes its row the table's current one.
class CellControls final : public QObject {
public:
    CellControls(Context& context, QString recordSource, kzgrid& grid, GridView& view);
    ~CellControls() override;

    /// Replaces the controls that the column had.
    void setMaker(int column, CellMaker maker, CellsShown shown);
    /// Null when that cell of the page shows no control.
    QWidget* at(int row, int column) const;

    /// Lays the controls over the page as it is now.
    void follow();
    bool flush();

private:
    struct Column {
        CellMaker maker;
        CellsShown shown;
    };
    struct Cell {
        QWidget* control = nullptr;
        qint64 recno = 0;
    };
    using Place = std::pair<int, int>; ///< Row and column, so that a map is in the order of the Tab key.

    void show(Place place);
    ControlSource sourceOf(Place place);
    void goTo(qint64 recno);
    void chainFocus();
    std::optional<Place> focusedPlace() const;

    Context& m_context;
    const QString m_recordSource;
    kzgrid& m_grid;
    GridView& m_view;
    std::map<int, Column> m_columns;
    std::map<Place, Cell> m_cells;
};

} // namespace dolvex
