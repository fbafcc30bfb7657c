/*
 * Shows a small form that validates the database, rebuilds its indexes or does both, then opens
 * the working tables again and closes itself. The two check boxes write to `m_validates` and
 * `m_rebuilds`, which `run()` reads. Both jobs go through `waitmode()`, which puts up the wait
 * cursor and takes it down again.
 */
#include "ui/shell/maintenance_form.h"

#include "platform/system/files.h"
#include "sales/working_tables.h"
#include "station/maintenance.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/forms/base_form.h"
#include "ui/framework/forms/text_window.h"

#include <QBoxLayout>
#include <QFile>
#include <QScopeGuard>

namespace dolvex {
namespace {

// Also the key by which `ReconstruyeIndices()` finds a form that is already open and brings it
// forward in place of making a second one.
constexpr char windowName[] = "KzfrmMantenimiento";
constexpr char reportFile[] = "valdbc.txt";

class MaintenanceForm final : public kzforma0 {
public:
    explicit MaintenanceForm(Context& context)
        : kzforma0(context, "Mantenimiento")
    {
        setObjectName(windowName);
        setTitleButtons({});
        AutoCenter = true;

        auto* accept = new kzcmdbutton(context, "&Aceptar", [this] { run(); });
        accept->setIcon(picture("button_ok"));
        auto* cancel = new kzcmdbutton(context, "&Cancelar", [this] { Release(); });
        cancel->setIcon(picture("button_cancel"));

        auto* layout = new QVBoxLayout(body());
        layout->setContentsMargins(24, 18, 24, 16);
        for (auto* box : {new kzchkbox(context, ControlSource(m_validates), "&Valida la Base de Datos"),
                          new kzchkbox(context, ControlSource(m_rebuilds), "&Reconstruye los índices")}) {
            box->onChange = [this, accept] { accept->setEnabled(m_validates || m_rebuilds); };
            layout->addWidget(box);
        }
        auto* buttons = new QHBoxLayout;
        buttons->addWidget(accept);
        buttons->addWidget(cancel);
        layout->addSpacing(12);
        layout->addLayout(buttons);
    }

private:
    /// Under another open form the tables are left alone: opened anew, they would show it another sale.
    void run()
    {
        if (m_validates)
            validatedbc();
        if (m_rebuilds)
            rebuildindexes();
        // This form is itself in the list, so a count of 1 means that no other form is open.
        if (desktop().forms().size() == 1)
            station().areas.closeAll();
        AbreTodosLosArchivos(station());
        // `waitmode()` clears the notice as it ends, so this one can only be shown after it.
        if (m_rebuilds)
            desktop().notice("Los índices se han reconstruido.");
        Release();
    }

    void validatedbc()
    {
        // Set up before the file is written, so the report is removed even if the validation or
        // the display throws.
        const auto removeFile = qScopeGuard([] { QFile::remove(resolvePath(reportFile)); });
        waitmode([this] {
            desktop().notice("Validando la base de datos...");
            writeFile(reportFile, validationReport(station()).toUtf8());
        });
        showTextFile(context(), reportFile, "valdbc");
    }

    void rebuildindexes()
    {
        waitmode([this] { packContainer(station()); });
    }

    void waitmode(const Guard::Step& work)
    {
        body()->setCursor(Qt::WaitCursor);
        // A guard, so that the cursor and the notice are put right also when \a work throws.
        const auto restore = qScopeGuard([this] {
            body()->unsetCursor();
            desktop().clearNotice();
        });
        work();
    }

    bool m_validates = false;
    bool m_rebuilds = false;
};

} // namespace

void ReconstruyeIndices(Context& context)
{
    if (Form* open = context.desktop.findWindow(windowName))
        context.desktop.activate(*open);
    else
        context.desktop.show(std::make_unique<MaintenanceForm>(context));
}

} // namespace dolvex
