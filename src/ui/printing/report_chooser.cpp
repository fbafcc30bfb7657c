/*
 * Shows the report catalogue as a tree of categories and reports, and previews, prints, designs or
 * deletes the chosen one. The current record of the table repos1 is the selection: clicks in the
 * tree move the record, and Refresh moves the tree to the record, with signals blocked so that the
 * two do not chase each other. Opened for one table, the form is a mere picker: it filters the
 * catalogue, drops the output buttons and leaves the choice in repos1. Otherwise it takes the
 * place of the home panel and the menus until it is destroyed.
 */
#include "ui/printing/report_chooser.h"

#include "base/text.h"
#include "printing/report_catalogue.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/forms/entry_form.h"
#include "ui/framework/menus.h"
#include "ui/printing/report_prompts.h"
#include "ui/reports/designer.h"
#include "ui/reports/output.h"
#include "ui/reports/printer_setup.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QTreeWidget>

namespace dolvex {
namespace {

constexpr int pictureSize = 28;

class ReportChooser final : public kzforma {
    Q_OBJECT

public:
    ReportChooser(Context& context, const QString& sRepTabla)
        : kzforma(context, "Selección de Reportes", {"repos1"})
        , m_pickedTable(sRepTabla.trimmed().toUpper())
        , m_parameters(station().clock.today())
    {
        setObjectName("frmrepos");
        ctoolbar = true;
        // The dates of the last report run, stored by selereporte, become the starting range, so
        // the user need not enter them again in each chooser.
        if (const auto& dates = station().run.reportDates)
            std::tie(m_parameters.fRepDel, m_parameters.fRepAl) = *dates;

        auto* layout = new QVBoxLayout(body());
        layout->addWidget(new kzactivecaption("Haga un clic para seleccionar el reporte que desea."));
        layout->addWidget(setUpTree(), 1);
        layout->addLayout(newButtons());
    }

    bool cmdNew() override
    {
        desktop().tell(
            "Por favor, utilice el módulo de reportes personalizados para añadir un nuevo reporte.",
            "Nuevo registro");
        return false;
    }

    bool cmdDelete() override
    {
        // The tests run from left to right, so the question appears only to a user of level 1 with
        // a described report selected. No is the default answer.
        if (station().user.sys_nivusuario != 1 || catalogue().get("descri").isEmpty()
            || !desktop().confirm("¿Desea eliminar el Reporte seleccionado?", "Eliminar Reporte", Answer::No))
            return false;
        deleteReport(station(), catalogue());
        // The deleted record was the current one, so the table needs a new position before the
        // tree is rebuilt and Refresh looks that position up.
        catalogue().goTop();
        cargaarbol();
        return true;
    }

    /// With a category chosen the table is past its end, where a data-entry form would refuse to close.
    bool Release() override { return Form::Release(); } // NOLINT(bugprone-parent-virtual-call)

    /// The toolbars move the table too, and the tree must show the report that the buttons would take.
    void Refresh() override
    {
        kzforma::Refresh();
        // Past the end stands a category that the user clicked, and the tree shows it already.
        if (!catalogue().eof()) {
            // A record without a description has no node of its own, so its category is selected
            // instead.
            QTreeWidgetItem* node =
                m_nodes.value(catalogue().recno(), m_categories.value(categoryOf(catalogue().row())));
            // Without the blocker setCurrentItem would emit currentItemChanged, whose handler
            // moves the table and calls Refresh again.
            const QSignalBlocker quiet(m_tree);
            m_tree->setCurrentItem(node);
        }
        // Any value other than "V", a blank one included, shows the "oh" picture.
        const bool upright = catalogue().get("orienta").text() == "V";
        m_orientation->setPixmap(picture(upright ? "ov" : "oh").pixmap(pictureSize));
    }

public slots:
    // The bars of the report menu that bear these names do what the buttons do.
    void pageSetup() { pressButton("cmdImpresora"); }
    void printPreview() { pressButton("cmdVista"); }
    void print() { pressButton("cmdImprime"); }

protected:
    void Init() override
    {
        kzforma::Init();
        catalogue().setOrder("repos1");
        // A picker accepts reports with a blank tipo and those whose tipo begins with the table
        // name. With " cot1 " passed in, m_pickedTable is "COT1": a tipo of "cot1x" matches at
        // position 1 and is kept, while "xcot1" matches at position 2 and is left out. The
        // constructor's upper case is needed because the query raises tipo as well.
        catalogue().setFilter(
            isPicker() ? Filter{"trim(tipo) = '' OR instr(upper(trim(tipo)), ?) = 1", {m_pickedTable}}
                       : Filter{});
        catalogue().goTop();
        // Only the full chooser replaces the home panel and the menus, and Destroy reverses these
        // steps under the same condition. A picker that finds nothing to offer closes at once,
        // without building a tree.
        if (!isPicker()) {
            showHome(false);
            desktop().menus().push();
            mver(desktop());
        } else if (catalogue().eof()) {
            Release();
            return;
        }
        cargaarbol();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            perform([this] { Release(); });
        else
            kzforma::keyPressEvent(event);
    }

    void Destroy() override
    {
        if (!isPicker()) {
            // Pairs with the push in Init. The condition gives the same answer in both places
            // because m_pickedTable does not change after construction.
            desktop().menus().pop();
            showHome(true);
        }
        station().areas.close(summaryCursor);
        kzforma::Destroy();
    }

private:
    bool isPicker() const { return !m_pickedTable.isEmpty(); }

    /// A picker has no buttons for the output.
    void pressButton(const char* name)
    {
        // findChild returns null for a button that this mode lacks, so the preview and print
        // commands do nothing in a picker. cmdImpresora is added in both modes.
        if (auto* button = findChild<QAbstractButton*>(name))
            press(*button);
    }

    Table& catalogue() const { return station().areas.use("repos1"); }

    void showHome(bool shown)
    {
        if (context().oMenuP)
            context().oMenuP->setVisible(shown);
    }

    QWidget* setUpTree()
    {
        m_tree->setObjectName("arbol");
        m_tree->setHeaderHidden(true);
        m_tree->setMinimumSize(480, 320);
        m_tree->setIconSize({20, 20});
        const auto choose = [this](const QTreeWidgetItem* node) {
            perform([&] {
                // Category nodes carry no record number, so their data converts to 0 and the table
                // goes past its end. That position is how the rest of the class recognises a
                // chosen category.
                if (!node || !catalogue().tryGo(node->data(0, Qt::UserRole).toLongLong()))
                    catalogue().goEnd();
                Refresh();
            });
        };
        // Both signals are needed: moving with the keyboard emits no itemClicked, and clicking the
        // item that is already current emits no currentItemChanged.
        connect(m_tree, &QTreeWidget::currentItemChanged, this, choose);
        connect(m_tree, &QTreeWidget::itemClicked, this, choose);
        connect(m_tree, &QTreeWidget::itemDoubleClicked, this, [this] {
            if (!isPicker())
                desktop().defer(*this, [this] { selereporte(Output::Preview); });
        });
        return m_tree;
    }

    QLayout* newButtons()
    {
        auto* layout = new QHBoxLayout;
        const auto add = [&](const char* name, const char* pictureName, const char* tip, Guard::Step action) {
            auto* button = new kzcmdbutton(context(), {}, std::move(action));
            button->setObjectName(name);
            button->setIcon(picture(pictureName));
            button->setIconSize({pictureSize, pictureSize});
            button->setToolTip(tip);
            button->setAccessibleName(tip);
            layout->addWidget(button);
            return button;
        };
        if (!isPicker()) {
            setDefaultButton(add("cmdVista", "vista_previa", "Vista preliminar del reporte",
                                 [this] { selereporte(Output::Preview); }));
            add("cmdModifica", "disenar", "Modifica el reporte en el editor", [this] { design(); });
            add("cmdImprime", "imprimir", "Imprime el reporte seleccionado",
                [this] { selereporte(Output::PrinterByDialog); });
        }
        add("cmdImpresora", "inicio_impresion", "Especifica la Impresora y la Orientación del Papel",
            [this] { setUpPrinter(desktop(), station()); });
        layout->addSpacing(12);
        layout->addWidget(new kzlabel("Orientación:"));
        layout->addWidget(m_orientation);
        layout->addStretch();
        add("cmdCerrar", "tb_close2",
            isPicker() ? "Acepta el reporte seleccionado y cierra éste formulario" : "Cierra la forma",
            [this] { Release(); });
        return layout;
    }

    // The separator keeps different pairs apart: without it, id "1" with category "23" and id "12"
    // with category "3" would share the key "123". Equal category names under different ids get
    // separate folders.
    static QString categoryOf(const Row& row) { return row["id"].text() + '\n' + row["categoria"].text(); }

    /// Nothing is painted before the event loop runs again, so the tree appears whole.
    void cargaarbol()
    {
        desktop().notice("Espere un momento, se está preparando la lista de Informes...");
        // Clearing and refilling the tree changes its current item, which would otherwise move the
        // table while it is being read.
        const QSignalBlocker quiet(m_tree);
        // Clearing the tree deletes its items, so the maps are emptied with it and keep no
        // dangling pointers.
        m_nodes.clear();
        m_categories.clear();
        m_tree->clear();
        const RowReader& rows = catalogue().reader();
        for (auto row = rows.next(Direction::Forward); row; row = rows.next(Direction::Forward, &*row)) {
            // The first lookup of a key inserts a null pointer, and writing through the reference
            // stores the new folder in the map. No other key is added to m_categories while the
            // reference is in use.
            QTreeWidgetItem*& category = m_categories[categoryOf(*row)];
            if (!category) {
                category = new QTreeWidgetItem(m_tree, {(*row)["categoria"].text()});
                category->setIcon(0, picture("carpeta"));
            }
            // Such a row still creates its category, so a category without reports appears as an
            // empty folder.
            if ((*row)["descri"].isEmpty())
                continue;
            auto* report = new QTreeWidgetItem(category, {(*row)["descri"].text()});
            report->setIcon(0, picture("informe"));
            report->setData(0, Qt::UserRole, row->recno);
            m_nodes.insert(row->recno, report);
        }
        m_tree->expandAll();
        desktop().clearNotice();
        Refresh();
    }

    void selereporte(Output output)
    {
        desktop().notice("Procesando el reporte...");
        // Clears the notice on each way out, including the early return and an exception.
        const auto clearNotice = qScopeGuard([this] { desktop().clearNotice(); });
        const Row report = catalogue().row();
        if (!mayOpenReport(station(), report))
            return;
        // The callback may be asked for parameters while the report is being prepared. It writes
        // the answers into m_parameters, which lives as long as the form, so they are offered
        // again for the next report.
        const ReportRequest request = prepareReport(station(), report, m_parameters, [this](Prompt prompt) {
            askReportParameters(context(), prompt, m_parameters);
        });
        // Stored only after preparation, when the prompts have had their chance to change the
        // dates.
        station().run.reportDates = {m_parameters.fRepDel, m_parameters.fRepAl};
        procesareporte(report["reporte"].text().trimmed(), request, output);
    }

    void procesareporte(const QString& name, const ReportRequest& request, Output output)
    {
        // Composing and sending may leave another table selected; the guard selects the catalogue
        // again even if one of them throws.
        const auto reselect = qScopeGuard([this] { station().areas.select("repos1"); });
        sendDocument(desktop(), station(), composeReport(station(), name, request), output);
    }

    void design()
    {
        const Row report = catalogue().row();
        if (!mayOpenReport(station(), report))
            return;
        // The designer gets the parameters as they stand, from the defaults or from an earlier
        // run, since no prompt is shown here.
        designReport(desktop(), station(), report["reporte"].text().trimmed(),
                     {.variables = m_parameters.variables(station().user)});
    }

    QString m_pickedTable;
    ReportParameters m_parameters;
    QTreeWidget* m_tree = new QTreeWidget;
    QLabel* m_orientation = new QLabel;
    QHash<qint64, QTreeWidgetItem*> m_nodes; ///< The reports, by record number.
    QHash<QString, QTreeWidgetItem*> m_categories;
};

} // namespace

void repos1(Context& context, const QString& sRepTabla)
{
    auto chooser = std::make_unique<ReportChooser>(context, sRepTabla);
    // The full chooser is handed over to the desktop and outlives this call. A picker is still
    // owned here and is destroyed on return, so the caller finds the choice in the table and not
    // in the form.
    if (isBlank(sRepTabla))
        context.desktop.show(std::move(chooser));
    else
        context.desktop.exec(*chooser);
}

} // namespace dolvex

#include "report_chooser.moc"
