/*
 * Lets the user choose the printer or PDF folder, the paper and the orientation in a modal form.
 * The boxes start from the station's present values, and accepting puts all three back into the
 * station, where printing reads the printer's name. Only that name is also written to the settings
 * file, and only when it changed. Cancelling leaves the station and the file alone.
 */
#include "ui/reports/printer_setup.h"

#include "platform/system/ini_file.h"
#include "printing/pdf_folder.h"
#include "ui/desktop/form.h"
#include "ui/reports/page_view.h"

#include <QComboBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QPrinterInfo>
#include <QPushButton>

namespace dolvex {
namespace {

// Offered when the station's printer is not a folder already. Once chosen it is stored as the
// printer's name, so namesFolder() has to recognise it, or it would be looked up as a printer.
constexpr char usualFolder[] = "./PDF";

// Width and height of the upright sheet in millimetres; the orientation is kept apart and does not
// swap them.
constexpr std::pair<const char*, QSizeF> papers[] = {{"Carta", {215.9, 279.4}},
                                                     {"Oficio", {215.9, 340}},
                                                     {"Legal", {215.9, 355.6}},
                                                     {"Media carta", {139.7, 215.9}},
                                                     {"A4", {210, 297}}};

/// Qt's own page set-up has no choice of printer here, and knows nothing of a folder of PDFs.
class PrinterSetupForm final : public Form {
public:
    PrinterSetupForm(Desktop& desktop, Station& station)
        : Form(desktop)
        , m_station(station)
    {
        setObjectName("frmImpresora");
        setWindowTitle("Configurar impresión");
        auto* layout = new QFormLayout(body());
        m_printer = addChoice(*layout, "Impresora");
        m_paper = addChoice(*layout, "Papel");
        m_orientation = addChoice(*layout, "Orientación");
        listPrinters();
        for (const auto& [name, size] : papers)
            m_paper->addItem(QString("%1 (%2 × %3 mm)").arg(name).arg(size.width()).arg(size.height()), size);
        // The items carry the size as their data, so the paper is found by its measures and not by
        // its name.
        m_paper->setCurrentIndex(m_paper->findData(station.printer.paper));
        // The order matters: index 1 means landscape both below and in store().
        m_orientation->addItems({"Vertical", "Horizontal"});
        m_orientation->setCurrentIndex(station.printer.landscape ? 1 : 0);

        QPushButton* accept = newFormButton("cmdAceptar", "&Aceptar", "button_ok", [this] { store(); });
        auto* buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(accept);
        buttons->addWidget(newFormButton("cmdCancelar", "&Cancelar", "button_cancel", [this] { Release(); }));
        layout->addRow(buttons);
        setDefaultButton(accept);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            requestClose();
        else
            Form::keyPressEvent(event);
    }

private:
    static QComboBox* addChoice(QFormLayout& layout, const QString& name)
    {
        auto* choice = new QComboBox;
        choice->setObjectName(name);
        layout.addRow(name + ':', choice);
        return choice;
    }

    void listPrinters()
    {
        const QString& current = m_station.printer.name;
        // A folder set up by the user stays on offer in place of the usual one.
        const QString folder = namesFolder(current) ? current : usualFolder;
        // The empty name is what printing takes for the system's default printer.
        m_printer->addItem("La predeterminada del sistema", "");
        for (const QString& name : QPrinterInfo::availablePrinterNames())
            m_printer->addItem(name, name);
        m_printer->addItem("Archivos PDF en " + folder, folder);
        // A printer that is gone for now is still listed, so accepting the form for a change of
        // paper does not switch the printer unnoticed. It also ensures that the search below finds
        // an entry.
        if (m_printer->findData(current) < 0)
            m_printer->addItem(current + " (no disponible)", current);
        m_printer->setCurrentIndex(m_printer->findData(current));
    }

    void store()
    {
        const QString name = m_printer->currentData().toString();
        // An unchanged name leaves the settings file untouched.
        if (name != m_station.printer.name) {
            IniFile settings(m_station.installation.settingsFile());
            settings.setValue("impresion", "impresora", name);
            settings.save();
        }
        // Comes after the file: if saving throws, the station keeps its old printer and the form
        // is not released.
        m_station.printer = {name, m_paper->currentData().toSizeF(), m_orientation->currentIndex() == 1};
        Release();
    }

    Station& m_station;
    QComboBox* m_printer;
    QComboBox* m_paper;
    QComboBox* m_orientation;
};

} // namespace

void setUpPrinter(Desktop& desktop, Station& station)
{
    // The form can live on the stack because exec() waits until it is closed.
    PrinterSetupForm form(desktop, station);
    desktop.exec(form);
}

} // namespace dolvex
