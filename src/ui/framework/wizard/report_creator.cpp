/*
 * Shows a form that gathers paper, font, file name and description, then writes a report
 * definition and registers it in `repos`. The form's members hold the answers, and accepting
 * checks them, writes the file and adds the row, in that order. The fields of the report come from
 * the cursor cMainQry, their details and the index from the table, so the cursor must be there
 * before the form is accepted. When the form closes, cMainQry is selected again if it is still
 * open.
 */
#include "ui/framework/wizard/report_creator.h"

#include "base/text.h"
#include "library/file_utilities.h"
#include "platform/reports/definition_file.h"
#include "platform/reports/quick_report.h"
#include "platform/system/files.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/form_utilities.h"
#include "ui/framework/forms/entry_form.h"
#include "ui/framework/wizard/wizard_query.h"
#include "ui/reports/printer_setup.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QGridLayout>
#include <QRegularExpression>

namespace dolvex {
namespace {

constexpr char title[] = "Crear un Reporte Nuevo";

QString reportsFolder(const Installation& installation)
{
    // The home folder stands in while the reports folder does not exist.
    return folderExists(installation.reportsFolder()) ? installation.reportsFolder() : installation.home;
}

/// A cursor has no captions, so its fields are taken from the table that they came from.
TableDefinition withCaptions(TableDefinition cursor, const Layout& table)
{
    std::vector<Field> fields;
    // The table's field replaces the cursor's whole, so its type and width come along with the
    // caption. A field that the table lacks, such as a calculated one, stays as the cursor has it.
    for (const Field& field : cursor.layout->fields())
        fields.push_back(table.find(field.name) ? table[field.name] : field);
    // The copy of the definition still shares its layout with the original, so it is given a new
    // layout instead of having the shared one changed.
    cursor.layout = std::make_shared<Layout>(std::move(fields));
    return cursor;
}

/// Makes a quick report of the cursor read \a table instead.
void pointAt(ReportDefinition& definition, const QString& table)
{
    // A name such as clientes is used as it is; one with a space or a leading digit goes through
    // quotedName().
    static const QRegularExpression plainName(R"(^[a-zA-Z_]\w*$)");
    const QString prefix = (plainName.match(table).hasMatch() ? table : quotedName(table)) + '.';
    for (ReportObject& object : definition.objects) {
        object.bold = object.italic = false;
        // The capitals serve only the comparison; the content keeps its case. With the table
        // clientes, "nombre" becomes "clientes.nombre", while DATE(), _PAG and whatever already
        // has a dot stay as they are, so a second pass would add no second prefix.
        const QString expression = object.content.toUpper();
        if (object.kind == ObjectKind::Field && expression != "DATE()" && expression != "_PAG"
            && !expression.contains('.'))
            object.content.prepend(prefix);
    }
    definition.driving = {.table = table, .database = "..\\datos\\fendro.DBC"};
    // The header texts are at hand for whoever designs the report further.
    definition.related = {{.table = "encabeza", .database = "..\\datos\\auxiliar.DBC"}};
}

// The locked boxes for font, size and name are filled by the pickers, which set the members and
// then call refreshform() to bring the boxes up to date. Only the description is typed in
// directly.
class ReportCreator final : public kzforma {
public:
    ReportCreator(Context& context, QString table, QString index)
        : kzforma(context, "Crear un nuevo reporte", {"repos", "encabeza"})
        , sNvoRepTabla(std::move(table))
        , sNvoRepIndice(std::move(index))
    {
        setObjectName("frmCreaRepo");
        m_layout->setColumnStretch(1, 1);
        addStep("1.- Seleccione la orientación del papel con la que desea crear el reporte:");
        m_layout->addWidget(newButton("&Orientación del Papel", "Tipo de impresora y orientación del papel",
                                      [this] { setUpPrinter(desktop(), station()); }),
                            m_layout->rowCount(), 1, Qt::AlignLeft);

        addStep("2.- Seleccione el tipo y tamaño de la fuente con la quedesea crear el reporte:");
        addBox("Fuente Seleccionada", ControlSource(sFuente), "Nombre de la fuente de caracteres")
            ->setLocked(true);
        addPicker("cmdFuente", "Selección tipo y tamaño de fuente", [this] { pickFont(); });
        TextBox* size = addBox("Tamaño", ControlSource(nFontSize), "Tamaño de la fuente");
        size->setLocked(true);
        size->setMaximumWidth(4 * fontMetrics().height());

        addStep("3.- Seleccione el nombre del archivo de reporte y la descripción del mismo");
        addBox("Nombre Archivo", ControlSource(sReporte), "Nombre del archivo de reporte")->setLocked(true);
        addPicker("cmdArchivo", "Agregar un nombre de archivo de reporte", [this] { pickName(); });
        addBox("Descripción del reporte", ControlSource(sDescrip),
               "Descripción que aparece en reportes predefinidos.")
            ->setObjectName("txtDescripcion");

        auto* buttons = new QHBoxLayout;
        buttons->setContentsMargins(0, fontMetrics().height() / 2, 0, 0);
        buttons->addStretch();
        buttons->addWidget(newButton("&Aceptar", "Genera un reporte nuevo", [this] { accept(); }));
        buttons->addWidget(newButton("&Cancelar", {}, [this] { Release(); }));
        // Across all three columns: label, box and picker.
        m_layout->addLayout(buttons, m_layout->rowCount(), 0, 1, 3);
    }

    /// The register is only added to: it is neither shown nor moved through.
    void Activate() override {}
    Navigation cmdMoveRecno() override { return FILE_OK; }

protected:
    void Init() override
    {
        kzforma::Init();
        // Past the end, so that a cancelled form leaves no row of `repos` current.
        station().areas.use("repos").goEnd();
        if (!sNvoRepTabla.isEmpty())
            station().areas.use(sNvoRepTabla);
    }

    void Unload() override
    {
        // Looked up first, since the cursor may no longer be open when the form closes.
        if (station().areas.find(cMainQry))
            station().areas.select(cMainQry);
    }

private:
    QWidget* newButton(const QString& caption, const QString& tip, Guard::Step action)
    {
        return named(new kzcmdbutton(context(), caption, std::move(action)), {}, tip);
    }

    void addStep(const QString& text)
    {
        auto* label = new kzactivecaption(text);
        label->setContentsMargins(0, fontMetrics().height() / 2, 0, 0);
        m_layout->addWidget(label, m_layout->rowCount(), 0, 1, 3);
    }

    TextBox* addBox(const QString& label, const ControlSource& source, const QString& tip)
    {
        // Taken once, before the label is added: adding it makes rowCount() grow, and the box
        // would land one row lower.
        const int row = m_layout->rowCount();
        TextBox* box = named(new kztextbox(context(), source), {}, tip);
        m_layout->addWidget(new kzlabel(label), row, 0);
        m_layout->addWidget(box, row, 1);
        return box;
    }

    /// Beside the box that was added last.
    void addPicker(const QString& name, const QString& tip, Guard::Step action)
    {
        QWidget* button = named(new kzcmdbutton(context(), "...", std::move(action)), name, tip);
        button->setFixedWidth(2 * fontMetrics().height());
        // The last row is the box's only if nothing was added in between, so this has to follow
        // addBox() directly.
        m_layout->addWidget(button, m_layout->rowCount() - 1, 2);
    }

    void pickFont()
    {
        bool chosen = false;
        const QFont font =
            QFontDialog::getFont(&chosen, QFont(sFuente, static_cast<int>(nFontSize)), &desktop().window());
        if (!chosen)
            return;
        // Put together as name, size and style, for instance "Arial,10,N", the form that
        // GetFontName() and GetFontSize() take apart.
        const QString answer = QString("%1,%2,N").arg(font.family(), QString::number(font.pointSize()));
        sFuente = GetFontName(answer);
        nFontSize = GetFontSize(answer);
        refreshform();
    }

    void pickName()
    {
        const QString path = pickReportFile(context(), title);
        QString name = NombreArchivo(path);
        // The extension goes in any case of letters, because accept() appends it again. The size
        // of the character array counts its closing zero, hence the 1 taken off.
        if (name.endsWith(reportExtension, Qt::CaseInsensitive))
            name.chop(std::ssize(reportExtension) - 1);
        // A cancelled dialog gives an empty path and ends here too, leaving the earlier name in
        // place.
        if (isBlank(name))
            return;

        // Only the name is kept, not the folder that was browsed; accept() puts the file in the
        // folder given by reportsFolder().
        sReporte = name.trimmed();
        // While the reports folder exists, a name already taken is let through here, and accept()
        // asks before overwriting.
        if (!folderExists(station().installation.reportsFolder()) && fileExists(path)) {
            desktop().tell(
                "Ya existe un archivo de reporte con ese nombre.  Por favor intentelo con otro nombre.",
                "Nombre del Reporte");
            sReporte.clear();
        }
        refreshform();
    }

    // Missing answers leave the form open. Declining to overwrite skips both the file and the
    // register but closes the form, whereas a register that cannot be saved keeps it open for
    // another try.
    void accept()
    {
        if (sReporte.isEmpty())
            return desktop().tell("Primero debe seleccionar un nombre para el reporte.", title);
        if (isBlank(sDescrip))
            return desktop().tell("por favor, describa brevemente de que trata el reporte que va a crear.",
                                  title);

        desktop().notice("Creando reporte...");
        const QString path = resolvePath(reportsFolder(station().installation), sReporte + reportExtension);
        if (!fileExists(path)
            || desktop().confirm("El reporte ya existe, ¿Desea sobreescribirlo?", "Crear Reporte")) {
            writeDefinition(path);
            if (!registerReport())
                return;
            desktop().notice("El reporte fue creado satisfactoriamente.");
        }
        desktop().dismiss(*this);
    }

    void writeDefinition(const QString& path)
    {
        WorkAreas& areas = station().areas;
        const Table& source = areas.use(sNvoRepTabla);
        const PageSetup page{.paper = station().printer.paper, .landscape = station().printer.landscape};
        // The cursor decides which fields appear and in what order; the table's layout only
        // supplies their details.
        ReportDefinition definition =
            quickReport(withCaptions(areas.use(cMainQry).definition(), source.layout()), page, sFuente,
                        static_cast<double>(nFontSize));
        definition.path = path;
        // `indices` also offers the tags of tables whose names only begin alike.
        definition.index = IsTag(source, sNvoRepIndice) ? sNvoRepIndice : QString();
        // Comes after quickReport(), since it rewrites the objects made there, and before the
        // definition is saved.
        pointAt(definition, sNvoRepTabla);
        saveDefinition(definition);
    }

    bool registerReport()
    {
        Table& reports = station().areas.select("repos");
        // Buffered, so that revert() can drop the appended row when save() fails.
        reports.setBuffered(true);
        reports.append({{"descri", sDescrip.trimmed()},
                        {"tipo", sNvoRepTabla.trimmed().toUpper()},
                        {"reporte", sReporte}});
        const bool saved = save();
        if (!saved)
            reports.revert();
        return saved;
    }

    const QString sNvoRepTabla;
    const QString sNvoRepIndice;
    // Font and size are used as set here if the user never opens the font picker.
    QString sFuente = "Arial";
    qint64 nFontSize = 8;
    QString sReporte;
    QString sDescrip;
    // Initialised ahead of the constructor's body, which already adds rows to it.
    QGridLayout* const m_layout = new QGridLayout(body());
};

} // namespace

void crearepo(Context& context, const QString& table, const QString& index)
{
    // The form lives on the stack, so exec() must not return before it is closed.
    ReportCreator dialog(context, table, index);
    context.desktop.exec(dialog);
}

QString pickReportFile(Context& context, const QString& title)
{
    // QFileDialog's default mode accepts a name that does not exist yet, which a new report needs.
    QFileDialog picker(&context.desktop.window(), title, reportsFolder(context.station.installation),
                       "Reportes (*.frx *.FRX)");
    picker.setLabelText(QFileDialog::Accept, "Aceptar");
    // A named local, so that it lasts until exec() has returned; a temporary would be gone before
    // the dialog opened.
    const Keyboard::CapsLockOff typing;
    return picker.exec() == QDialog::Accepted ? picker.selectedFiles().value(0) : QString();
}

} // namespace dolvex
