/*
 * Sends a composed document to a preview window, a printer or a folder of PDFs. sendDocument()
 * picks the way from the output asked for and the printer's name, and adds the document's name to
 * the errors of the printing paths. The preview prints by calling sendDocument() again, this time
 * with the dialog. tellingFailure() is for callers that want the error told and not thrown.
 */
#include "ui/reports/output.h"

#include "printing/pdf_folder.h"
#include "ui/desktop/form.h"
#include "ui/reports/page_view.h"

#include <QBoxLayout>
#include <QKeyEvent>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace dolvex {
namespace {

class Preview final : public Form {
public:
    Preview(Desktop& desktop, Station& station, const Document& document)
        : Form(desktop)
    {
        setObjectName("frmPreview");
        setWindowTitle("Presentación preliminar - " + document.name);
        auto* view = new PageView;
        // The capture refers to the caller's objects, which outlive this form because
        // sendDocument() waits in exec() until it closes. No number of copies is handed on, so the
        // dialog starts at one.
        view->addButton("cmdImprimir", "&Imprimir...", "imprimir", [&] {
            tellingFailure(desktop,
                           [&] { sendDocument(desktop, station, document, Output::PrinterByDialog); });
        });
        view->addButton("cmdCerrar", "&Cerrar", "tb_close2", [this] { Release(); });
        view->setDocument(document);
        (new QVBoxLayout(body()))->addWidget(view);
        setWindowState(Qt::WindowMaximized);
    }

protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        if (event->key() == Qt::Key_Escape)
            requestClose();
        else
            Form::keyPressEvent(event);
    }
};

RuntimeError printerError(const QString& message)
{
    return {ErrorNumber::FileAccessFailed, message + " Revísela en el menú Reportes, Especificar Impresora."};
}

// An empty name stands for the system's default printer. The answer is null when there is no such
// printer.
QPrinterInfo printerNamed(const QString& name)
{
    return name.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(name);
}

void printOn(QPrinter& printer, const Document& document, int copies)
{
    printer.setDocName(document.name);
    printer.setFullPage(true); // a definition has margins of its own
    // The state is read after painting, so an error that the printer has recorded by then counts
    // as a refusal as well.
    if (!paintDocument(printer, document, copies, printer.pageRanges())
        || printer.printerState() == QPrinter::Error)
        throw printerError("La impresora no aceptó el trabajo.");
}

/// \a pdf, when given, is where the dialog proposes to print.
void printAfterDialog(QWidget& window, const QString& name, const Document& document, int copies,
                      const QString& pdf)
{
    QPrinter printer(printerNamed(name), QPrinter::HighResolution);
    printer.setCopyCount(copies);
    if (!pdf.isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
    }
    QPrintDialog dialog(&printer, &window);
    // Limits the page range that the user can type to the pages there are.
    dialog.setMinMax(1, static_cast<int>(document.pages.size()));
    // A printer that repeats the job by itself gets the pages painted once, another gets them
    // painted as often as asked. Doing both would turn 3 copies into 9. A cancelled dialog is no
    // error and prints nothing.
    if (dialog.exec() == QDialog::Accepted)
        printOn(printer, document, printer.supportsMultipleCopies() ? 1 : printer.copyCount());
}

void printDirectly(const QString& name, const Document& document, int copies)
{
    const QPrinterInfo found = printerNamed(name);
    if (found.isNull()) {
        throw printerError(name.isEmpty() ? "No hay una impresora predeterminada."
                                          : QString("No se encuentra la impresora \"%1\".").arg(name));
    }
    QPrinter printer(found, QPrinter::HighResolution);
    // The printer's own copy count stays at 1 here, so the copies are painted into the job.
    printOn(printer, document, copies);
}

} // namespace

void sendDocument(Desktop& desktop, Station& station, const Document& document, Output output, int copies)
{
    desktop.clearNotice();
    // Returns before the try block: the preview reports its own printing errors.
    if (output == Output::Preview) {
        Preview preview(desktop, station, document);
        return desktop.exec(preview);
    }

    // Only the station's own setting can name a folder: a definition must not choose where files are written.
    const QString& printer = document.printer.isEmpty() ? station.printer.name : document.printer;
    const bool toFolder = document.printer.isEmpty() && namesFolder(printer);
    try {
        if (output == Output::PrinterByDialog)
            printAfterDialog(desktop.window(), printer, document, copies,
                             toFolder ? pdfInFolder(station, document) : QString());
        else if (toFolder)
            printToFolder(station, document, copies);
        else
            printDirectly(printer, document, copies);
    } catch (const RuntimeError& cause) {
        throw reportError(document.name, cause);
    }
}

void tellingFailure(Prompter& prompter, const Guard::Step& step)
{
    // Errors of other types pass through to the caller.
    try {
        step();
    } catch (const RuntimeError& error) {
        prompter.clearNotice();
        prompter.tell(error.message(), "Impresión");
    }
}

} // namespace dolvex
