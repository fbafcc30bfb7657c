/*
 * Asks in three steps which tables to export, in what format and to which folder, then hands the
 * answers to exportTables. The controls are bound through ControlSource to members of the dialog,
 * so the other methods read and change those members and not the widgets. Init fills the table
 * list after the connection for the export has been made, and run builds its request from what the
 * members hold when the button is pressed.
 */
#include "ui/printing/export_dialog.h"

#include "base/text.h"
#include "printing/export.h"
#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/forms/base_form.h"

#include <QBoxLayout>
#include <QFileDialog>

namespace dolvex {
namespace {

constexpr char wholeDatabase[] = "Toda la Base de Datos";

class ExportDialog final : public kzforma0 {
public:
    explicit ExportDialog(Context& context)
        : kzforma0(context, "Módulo de Importacion y Exportacion de Informacion")
        , m_list(new kzcombo(context, ControlSource(tabla)))
    {
        setObjectName("exportar");
        auto* layout = new QVBoxLayout(body());
        layout->setContentsMargins(18, 16, 18, 16);
        const auto addStep = [layout](const char* heading, QLayout* controls) {
            layout->addWidget(new kzactivecaption(heading));
            layout->addLayout(controls);
            layout->addSpacing(10);
        };
        addStep("1.- Parametros de Importación:", newScope());
        addStep("2.- Seleccione el formato en el que se desea exportar:", newFormats());
        addStep("3.- Seleccione el subdirectorio destino:", newDestination());

        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(newButton("&Realizar Procedimiento", "button_ok", [this] { run(); }));
        buttons->addWidget(newButton("&Cerrar", "tb_close2", [this] { Release(); }));
        layout->addLayout(buttons);
    }

protected:
    void Init() override
    {
        kzforma0::Init();
        // Without this flag the dialog stays open with an empty aTablas, whereas a refused
        // connectForExport closes it.
        if (!station().connection.lconconexioninternet)
            return;
        if (!connectForExport(station())) {
            Release();
            return;
        }
        aTablas = remoteTables(station());
        m_list->setRows(aTablas);
    }

private:
    QLayout* newScope()
    {
        auto* scope = new kzradiobutton(context(), ControlSource(tipo), {wholeDatabase, "Solo una tabla"},
                                        Qt::Horizontal);
        scope->setObjectName("tipo");
        // The radio buttons store the chosen text in tipo, so wholeDatabase has to serve as
        // caption, starting value and test alike. The list is of use only for a single table, and
        // starts disabled to agree with the initial tipo.
        scope->onChange = [this] { m_list->setEnabled(tipo != wholeDatabase); };
        m_list->setObjectName("tabla");
        m_list->setEnabled(false);

        auto* layout = new QGridLayout;
        layout->addWidget(scope, 0, 0, 1, 2);
        layout->addWidget(new kzlabel("Tablas"), 1, 0);
        layout->addWidget(m_list, 1, 1);
        layout->setColumnStretch(1, 1);
        return layout;
    }

    QLayout* newFormats()
    {
        auto* formats =
            new kzradiobutton(context(), ControlSource(formato), {"Excel", "Texto", "Dbf"}, Qt::Horizontal);
        formats->setObjectName("formato");
        auto* layout = new QHBoxLayout;
        layout->addWidget(formats);
        return layout;
    }

    QLayout* newDestination()
    {
        auto* box = new TextBox(context(), ControlSource(m_folder));
        box->setObjectName("destino");
        box->setMinimumWidth(340);
        auto* layout = new QHBoxLayout;
        layout->addWidget(box, 1);
        layout->addWidget(newButton("&Seleccionar", "carpeta", [this] { pickFolder(); }));
        return layout;
    }

    kzcmdbutton* newButton(const char* caption, const char* pictureName, Guard::Step action)
    {
        auto* button = new kzcmdbutton(context(), caption, std::move(action));
        button->setIcon(picture(pictureName));
        return button;
    }

    std::optional<ExportFormat> format() const
    {
        // Zero or a negative formato gives an empty optional, so the request then says that no
        // format was chosen instead of carrying an invalid enum value.
        return formato > 0 ? std::optional(static_cast<ExportFormat>(formato)) : std::nullopt;
    }

    void pickFolder()
    {
        const Keyboard::CapsLockOff typing;
        const QString picked = QFileDialog::getExistingDirectory(this, "Seleccione el subdirectorio destino",
                                                                 QDir::currentPath());
        // A cancelled folder dialog returns an empty string, which goes through this check too. On
        // refusal m_folder keeps its former value.
        if (!acceptsExportFolder(station(), picked, static_cast<ExportFormat>(formato)))
            return;
        // Qt answers with forward slashes and ends only a root with one. So "C:/datos" gains a
        // slash while "C:/" stays as it is, and on Windows the first is then stored as
        // "C:\datos\".
        m_folder = QDir::toNativeSeparators(picked.endsWith('/') ? picked : picked + '/');
        // m_folder was changed here and not by typing, so its text box has to be told to read it
        // again.
        Refresh();
    }

    void run()
    {
        const bool whole = tipo == wholeDatabase;
        // A single table left blank gives an empty list, not a list holding an empty name. A name
        // still in tabla is ignored while the whole database is chosen.
        const QStringList tables = whole ? aTablas : isBlank(tabla) ? QStringList() : QStringList{tabla};
        exportTables(station(), {format(), m_folder.trimmed(), tables, whole});
    }

    QString tipo = wholeDatabase;
    QString tabla;
    qint64 formato = static_cast<qint64>(ExportFormat::Workbook);
    QStringList aTablas;
    QString m_folder;
    // Declared after tabla because the constructor's initializer binds the combo to that member,
    // and members are constructed in the order of declaration.
    kzcombo* m_list;
};

} // namespace

void exportar(Context& context)
{
    ExportDialog dialog(context);
    context.desktop.exec(dialog);
}

} // namespace dolvex
