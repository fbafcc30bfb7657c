/*
 * Edits a report definition in a table beside a live preview. The table model holds the working
 * copy and m_saved the last stored one: a change in the model recomposes the preview, saving
 * copies the working copy to m_saved, and reverting copies m_saved back into the model.
 * designReport() loads the definition, then activates the window that already edits the same path
 * or shows a new one.
 */
#include "ui/reports/designer.h"

#include "platform/reports/definition_file.h"
#include "platform/reports/definition_json.h"
#include "ui/desktop/form.h"
#include "ui/reports/object_table.h"
#include "ui/reports/page_view.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>

namespace dolvex {
namespace {

// Place of the text column in the list that columns() builds in object_table.cpp: band is 0, class
// 1, text 2. It must follow a reordering there, since add() puts the cursor by it.
constexpr int contentColumn = 2;

class Designer final : public Form {
    Q_OBJECT

public:
    Designer(Desktop& desktop, Station& station, ReportDefinition definition, ReportRequest request)
        : Form(desktop)
        , m_station(station)
        , m_saved(std::move(definition))
        , m_request(std::move(request))
    {
        setObjectName("frmDesigner");
        setWindowTitle("Diseñador de reportes - " + m_saved.name());
        setTitleButtons(Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
        // Filled before the signals are connected, so this reset composes no preview, and before
        // buildTable() measures the columns by their contents.
        m_objects.setDefinition(m_saved);
        buildTable();
        buildLayout();
        connect(&m_objects, &ObjectTable::dataChanged, this, &Designer::Refresh);
        connect(&m_objects, &ObjectTable::rowsInserted, this, &Designer::Refresh);
        connect(&m_objects, &ObjectTable::rowsRemoved, this, &Designer::Refresh);
        connect(&m_objects, &ObjectTable::modelReset, this, &Designer::Refresh);
        setWindowState(Qt::WindowMaximized);
    }

    const QString& path() const { return m_saved.path; }

    /// A definition that cannot be run keeps its last preview, under the reason.
    void Refresh() override
    {
        try {
            // When compose() throws, the assignment does not happen and the document that the view
            // points at stays whole. After a success setDocument() must follow, because the new
            // document may have fewer pages than the one on show.
            m_preview = compose(m_station.areas, m_objects.definition(), m_request);
            m_view->setDocument(m_preview);
            m_problem->clear();
        } catch (const RuntimeError& error) {
            m_problem->setText(error.message());
        }
        m_problem->setVisible(!m_problem->text().isEmpty());
    }

    bool QueryUnload() override
    {
        m_view->setFocus(); // which ends the edit of a cell
        // Compared by their JSON, so a value that was changed and then typed back counts as no
        // change and asks nothing.
        if (toJson(m_objects.definition()) == toJson(m_saved))
            return true;
        const Answer answer =
            desktop().ask({QString("¿Desea guardar los cambios del reporte %1?").arg(m_saved.name()),
                           "Diseñador de reportes", Icon::Question, Buttons::YesNoCancel});
        if (answer == Answer::Yes)
            write();
        return answer != Answer::Cancel;
    }

public slots:
    // The bars of the report menu that bear these names do what the buttons do.
    void save() { press(*findChild<QAbstractButton*>("cmdGuardar")); }
    void revert() { press(*findChild<QAbstractButton*>("cmdRevertir")); }

private:
    void buildTable()
    {
        m_table->setObjectName("Objetos");
        m_table->setModel(&m_objects);
        // A view does not own its delegate; the table is its parent so that it gets deleted.
        m_table->setItemDelegate(new ChoiceDelegate(m_table));
        m_table->setSelectionMode(QAbstractItemView::SingleSelection);
        m_table->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
        m_table->setAlternatingRowColors(true);
        m_table->setWordWrap(false);
        m_table->verticalHeader()->hide();
        m_table->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 8);
        m_table->resizeColumnsToContents();
        // Caps the measured widths: with a font 16 pixels high the limit is 14 * 16 = 224, so a
        // column of 400 shrinks to 224 and one of 90 stays.
        for (int column = 0; column < m_objects.columnCount(); ++column)
            m_table->setColumnWidth(column,
                                    std::min(m_table->columnWidth(column), 14 * fontMetrics().height()));
    }

    void buildLayout()
    {
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(newFormButton("cmdAgregar", "&Agregar", "tb_new3", [this] { add(); }));
        // Without a current cell the row is -1, which removeObject() ignores.
        buttons->addWidget(newFormButton("cmdQuitar", "&Quitar", "tb_del2",
                                         [this] { m_objects.removeObject(m_table->currentIndex().row()); }));
        buttons->addWidget(newFormButton("cmdGuardar", "&Guardar", "tb_save", [this] { write(); }));
        buttons->addWidget(newFormButton("cmdRevertir", "Re&vertir", "tb_undo",
                                         [this] { m_objects.setDefinition(m_saved); }));
        buttons->addStretch();
        m_view->addButton("cmdCerrar", "&Cerrar", "tb_close2", [this] { requestClose(); });

        m_problem->setObjectName("Problema");
        m_problem->setTextFormat(Qt::PlainText);
        m_problem->setWordWrap(true);
        m_problem->setStyleSheet("color: #d24545");

        auto* editor = new QWidget;
        auto* column = new QVBoxLayout(editor);
        column->setContentsMargins({});
        column->addWidget(m_table);
        column->insertLayout(0, buttons);
        column->addWidget(m_problem);

        auto* halves = new QSplitter;
        halves->addWidget(editor);
        halves->addWidget(m_view);
        halves->setChildrenCollapsible(false);
        // The splitter shares out its real width in this proportion: 55 % for the editor, 45 % for
        // the preview.
        halves->setSizes({5500, 4500});
        (new QVBoxLayout(body()))->addWidget(halves);
    }

    void add()
    {
        // The new row goes under the current one, or to the end when no cell is current, and its
        // text cell becomes the current one.
        m_table->setCurrentIndex(
            m_objects.index(m_objects.addObject(m_table->currentIndex().row()), contentColumn));
        m_table->setFocus();
    }

    void write()
    {
        // The file comes first: if saving throws, m_saved keeps the old state and the changes
        // still count as unsaved.
        saveDefinition(m_objects.definition());
        m_saved = m_objects.definition();
        desktop().notice("El reporte se guardó.");
    }

    Station& m_station;
    ReportDefinition m_saved;
    ReportRequest m_request;
    ObjectTable m_objects;
    // The view keeps a pointer to this document, so it is a member and is replaced in place.
    Document m_preview;

    // The layouts and the splitter make these three children of the form, which then deletes them.
    QTableView* m_table = new QTableView;
    QLabel* m_problem = new QLabel;
    PageView* m_view = new PageView;
};

} // namespace

void designReport(Desktop& desktop, Station& station, const QString& name, ReportRequest request)
{
    // Loaded even when a window for it is open, because windows are matched by the path in the
    // definition. There is one window to a path, as two would overwrite each other's saves; the
    // open one keeps its unsaved edits and this copy is dropped.
    ReportDefinition definition = loadReport(station, name);
    for (Form* form : desktop.forms()) {
        if (auto* open = dynamic_cast<Designer*>(form); open && open->path() == definition.path)
            return desktop.activate(*open);
    }
    request.today = station.clock.today();
    request.sample = true;
    desktop.show(std::make_unique<Designer>(desktop, station, std::move(definition), std::move(request)));
}

} // namespace dolvex

#include "designer.moc"
