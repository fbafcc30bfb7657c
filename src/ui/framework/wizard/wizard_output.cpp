// The wizard's last page: the report of the result.

#include "ui/desktop/looks.h"
#include "ui/framework/controls/decorations.h"
#include "ui/framework/form_utilities.h"
#include "ui/framework/wizard/report_creator.h"
#include "ui/framework/wizard/wizard.h"
#include "ui/reports/designer.h"
#include "ui/reports/printer_setup.h"

#include <QFormLayout>

namespace dolvex {

void kzfiltrospersonalizados::buildOutputPage()
{
    // hasReport() comes first because the designer is opened on sReporte, which is empty until a
    // report has been taken or picked.
    const auto modify = [this] {
        if (!hasReport())
            return desktop().tell("Aun no ha seleccionado el reporte a modificar.", "Modificar Reporte");
        designReport(desktop(), station(), sReporte, requestForReport());
    };
    const auto create = [this] { crearepo(context(), query.sTabla.trimmed(), sIndice.trimmed()); };
    const auto load = [this] {
        // The creator of the wizard may leave this function out, and calling an empty
        // std::function throws.
        if (!m_inputs.sFormaRepos)
            return complain("No hay una lista de reportes para esta tabla.");
        m_inputs.sFormaRepos(query.sTabla);
    };
    // Both pages keep their grids while the last page is shown, so going back needs no new
    // selection.
    const auto goBack = [this] { turnTo(sFiltroActual == "Personalizado" ? Page::Result : Page::Automatic); };

    auto* heading = new shadowlabel("Etapa Final");
    heading->setFont(scaledFont(font(), 2, QFont::Bold));
    heading->cShadowColor = "200,200,200";
    m_reportName = named(new kzactivecaption("<Ninguno>"), "kzLabelReporte");
    m_reportName->setFont(scaledFont(font(), 1.2, QFont::Bold));
    // The name's width is left out of the layout's reckoning, so a long one does not widen the
    // page.
    m_reportName->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_reportDescription = named(new kzlabel(" "), "kzLabelDescripcion");
    m_reportDescription->setWordWrap(true);

    QBoxLayout& page = addPage(Page::Output);
    page.addWidget(heading, 0, Qt::AlignLeft);
    page.addWidget(new kzlabel(
        "Los datos están listos, utilice los botones para seleccionar donde y como los quiere revisar :"));
    page.addStretch(1);
    auto* report = new QFormLayout;
    page.addLayout(report);
    report->addRow("Reporte:", m_reportName);
    report->addRow(QString(), m_reportDescription);
    page.addStretch(1);
    addButtons(page, {{"&Crear un reporte nuevo", "Genera automáticamente un reporte", create},
                      {"&Cargar un reporte existente", "Selección de reportes existentes.", load},
                      {"&Modificar el Reporte", "Abre el editor de reportes", modify}});
    addButtons(page, {{"&Presentación Preliminar", "Ver el reporte en pantalla", [this] { previewReport(); }},
                      {"&Imprimir el Reporte", "Imprime el reporte seleccionado", [this] { printReport(); }},
                      {"&Especificar Impresora", "Genera automáticamente un reporte",
                       [this] { setUpPrinter(desktop(), station()); }}});
    // Reaches only the buttons added so far, so it must stay above the last addButtons(), whose
    // row keeps its usual height. With a font height of 16 the minimum is 40.
    for (QPushButton* button : page.parentWidget()->findChildren<QPushButton*>())
        button->setMinimumHeight(5 * fontMetrics().height() / 2);
    page.addStretch(2);
    addButtons(page, {{},
                      {"<< &Regresar", "Regresa a la lista de registros filtrados", goBack},
                      {"&Terminar", "Cierra la forma.", [this] { Release(); }}});
}

// Takes over what the forms for choosing or creating a report leave behind: they hand over nothing
// directly, and the current row of the register is the answer.
void kzfiltrospersonalizados::Activate()
{
    Table* reports = station().areas.find(m_inputs.repodbf);
    if (!reports)
        return;
    // At the end of the register there is no row to take, and the report chosen before stays.
    if (!reports->eof()) {
        sReporte = reports->get("reporte").text().trimmed();
        m_reportName->setText(sReporte);
        m_reportDescription->setText(reports->get("descri").text().trimmed());
    }
    // While one of these two windows exists the register is left open for it, and the next
    // activation reads its row again. Otherwise it is closed here.
    if (!desktop().findWindow("frmrepos") && !desktop().findWindow("frmCreaRepo"))
        station().areas.close(m_inputs.repodbf);
}

// The report is looked up at each call, so a name in sReporte is not enough by itself.
bool kzfiltrospersonalizados::hasReport() const
{
    return !sReporte.isEmpty() && findReport(station(), sReporte);
}

/// Also shows the report's name, and selects its table.
ReportRequest kzfiltrospersonalizados::requestForReport()
{
    // sReporte may also have come from the file picker, which does not touch the label.
    m_reportName->setText(sReporte);
    station().areas.select(query.sTabla);
    // The request names the table and the filter behind the result, not cMainQry. For the
    // automatic filter this relies on keepAutomaticResult(), which makes its filter the one that
    // rowFilter() returns.
    return {query.sTabla, query.rowFilter()};
}

void kzfiltrospersonalizados::sendReport(Output output)
{
    // requestForReport() is an argument, so sTabla is already the selected table when
    // composeReport() runs.
    sendDocument(desktop(), station(), composeReport(station(), sReporte, requestForReport()), output);
}

void kzfiltrospersonalizados::printReport()
{
    if (!hasReport())
        return desktop().tell("Aun no ha seleccionado el reporte a ver.", "Ver Reporte");
    sendReport(Output::PrinterByDialog);
}

bool kzfiltrospersonalizados::offers(const QString& command) const
{
    // Any other command, such as pageSetup, is offered on every page. The comparison holds only
    // while the tabs stand in the order of the values of Page.
    return (command != "printPreview" && command != "print")
           || m_pages->currentIndex() == static_cast<int>(Page::Output);
}

// Setting up the printer needs no report, so nothing is checked here.
void kzfiltrospersonalizados::pageSetup()
{
    desktop().defer(*this, [this] { setUpPrinter(desktop(), station()); });
}

void kzfiltrospersonalizados::printPreview()
{
    desktop().defer(*this, [this] { previewReport(); });
}

void kzfiltrospersonalizados::print()
{
    desktop().defer(*this, [this] { printReport(); });
}

void kzfiltrospersonalizados::previewReport()
{
    if (hasReport())
        return sendReport(Output::Preview);
    // The choice goes into sReporte before it is checked, because that is where hasReport() looks.
    sReporte = pickReportFile(context(), "Ver Reporte:");
    if (!hasReport())
        desktop().tell("El reporte seleccionado no existe o esta dañado", "Ver Reporte");
}

} // namespace dolvex
