#pragma once

#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/grid.h"
#include "ui/framework/controls/labels.h"
#include "ui/framework/forms/base_form.h"
#include "ui/framework/wizard/field_lists.h"
#include "ui/framework/wizard/wizard_query.h"
#include "ui/reports/output.h"

class QBoxLayout;
class QTabWidget;

namespace dolvex {

/// What the wizard's creator supplies.
struct WizardInputs {
    std::vector<OfferedTable> aTablas;
    QString database;          ///< When given, only captioned fields are offered, under their captions.
    QString repodbf = "repos"; ///< The register of reports.
    /// Opens the form that picks a report for a table, and leaves the register open on it.
    std::function<void(const QString& table)> sFormaRepos;
};

/// Leads from a table and its fields, through a filter, to a report of the rows that pass it.
class kzfiltrospersonalizados : public kzforma0, public QueryForm {
    Q_OBJECT

public:
    /// In the order of the page frame, which is not the order in which the user meets them.
    enum class Page { Fields, Automatic, Result, Conditions, Output, Question };

    kzfiltrospersonalizados(Context& context, WizardInputs inputs);

    /// Takes the report on which the register stands.
    void Activate() override;
    void ActualizaCampos();
    void Requery(const Value& chosen) override;

    WizardQuery query;
    QString sIndice;       ///< The tag by which a new report is sorted.
    QString sReporte;      ///< With or without its extension.
    QString sFiltroActual; ///< The way to the last page: "Automatico" or "Personalizado".
    bool lFiltrando = false;
    bool lVerTodos = false;

    /// The report menu previews and prints only from the last page, where there is a report.
    Q_INVOKABLE bool offers(const QString& command) const;

public slots:
    // The bars of the report menu that bear these names do what the buttons of the last page do.
    void pageSetup();
    void printPreview();
    void print();

protected:
    void Init() override;
    void Destroy() override;
    void Unload() override;

private:
    struct Button {
        const char* caption;
        const char* tip;
        Guard::Step action;
    };

    QBoxLayout& addPage(Page page, const QStringList& texts = {});
    kzcmdbutton* addButtons(QBoxLayout& layout, const std::vector<Button>& buttons);
    Button backButton(Guard::Step action);
    Button cancelButton();
    kzgrid* newGrid(QBoxLayout& holder, const QString& name, const QString& alias,
                    std::vector<GridColumn> columns);
    void turnTo(Page page);
    void complain(const QString& text);
    bool hasChosenFields();

    void buildFieldsPage();
    void listIndices();

    void buildQuestionPage();
    void buildConditionsPage();
    void buildResultPage();
    bool takeChosenFields();
    void startCustomFilter();
    void focusCondition();
    void removeCondition();
    bool buildStatement();
    void showStatement();
    void showResult(const Guard::Step& selection);
    void leaveResult();

    void buildAutomaticPage();
    bool confirmsFieldCount();
    void startAutomaticFilter();
    void addValueList(int column, const Field& field);
    void showAutomaticResult();

    void buildOutputPage();
    bool hasReport() const;
    ReportRequest requestForReport();
    void sendReport(Output output);
    void previewReport();
    void printReport();

    const WizardInputs m_inputs;
    QTabWidget* m_pages;
    FieldLists* m_fields = nullptr;
    kzcombo* m_indices = nullptr;
    QStringList m_tags;
    kzcmdbutton* m_filterButton = nullptr;
    kzlabel* m_reportName = nullptr;
    kzlabel* m_reportDescription = nullptr;

    /// A grid is made anew whenever its columns change; these hold them.
    QBoxLayout* m_conditionsHolder = nullptr;
    QBoxLayout* m_resultHolder = nullptr;
    QBoxLayout* m_cellsHolder = nullptr;
    QBoxLayout* m_automaticHolder = nullptr;
    QPointer<kzgrid> m_conditions;
    QPointer<kzgrid> m_cells;
};

/// Takes the grid out of \a holder, if it has one.
void removeGrid(QBoxLayout& holder);

} // namespace dolvex
