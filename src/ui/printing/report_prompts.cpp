/*
 * Asks for the parameters of a report in a dialog put together from a list of entries. questionsOf
 * turns the kind of prompt into a window name, a caption and entries bound to fields of the
 * caller's ReportParameters. PromptDialog makes one control for each entry and lets some check
 * boxes enable the entries after them. The controls write to the bound fields, so
 * askReportParameters returns nothing and only has to derive one combined flag at the end.
 */
#include "ui/printing/report_prompts.h"

#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/forms/base_form.h"

#include <QCheckBox>
#include <QFormLayout>

#include <span>

namespace dolvex {
namespace {

/// A line of a prompt. Its control goes by the type of its variable.
struct Entry {
    // Binds the entry to the caller's variable by reference, so that variable must outlive the
    // dialog. Choices matter only for a variable that is neither logical nor a date.
    template <typename T>
    Entry(const char* label, T& variable, QStringList choices = {})
        : label(label)
        , source(variable)
        , choices(std::move(choices))
    {}

    /// A check box that puts the \a count entries after it to use.
    static Entry governing(const char* label, bool& used, int count)
    {
        Entry entry(label, used);
        entry.governs = count;
        return entry;
    }

    const char* label;
    ControlSource source;
    QStringList choices;
    // Counts the entries directly after this one that its check box enables; 0 means that it
    // governs nothing. The count has to be kept in step when entries are added or moved.
    int governs = 0;
};

struct Questions {
    const char* windowName;
    const char* caption;
    std::vector<Entry> entries;
};

Questions questionsOf(Prompt prompt, ReportParameters& given)
{
    // These two entries serve several prompts, so a range typed in one is offered in the next. The
    // account and document prompts use given.dates instead.
    const Entry from("Del", given.fRepDel);
    const Entry to("Al", given.fRepAl);
    const Entry seller("Vendedor", given.fRepVendedor);
    const auto account = [&](const char* party) -> std::vector<Entry> {
        // The 3 covers the party and both dates. Here the check box writes lRepoConParametros
        // itself, unlike in the document prompts, where three boxes are combined afterwards.
        return {Entry::governing("Limitar el reporte a estos datos", given.lRepoConParametros, 3),
                {party, given.party.to},
                {"Del", given.dates.from},
                {"Al", given.dates.to}};
    };
    const auto documents = [&](const char* party) -> std::vector<Entry> {
        return {{"Documentos", given.sParamReposTipoDoc, documentTypes(prompt)},
                Entry::governing("Por nombre", given.party.used, 1),
                {party, given.party.to},
                Entry::governing("Por fechas", given.dates.used, 2),
                {"Del", given.dates.from},
                {"Al", given.dates.to},
                Entry::governing("Por números", given.numbers.used, 2),
                {"Desde", given.numbers.from},
                {"Hasta", given.numbers.to}};
    };

    switch (prompt) {
    // Leaves the switch for the plain date range at the end, which also answers for any value
    // without a case.
    case Prompt::repfecha:
        break;
    case Prompt::repalmac:
        return {"repalmac", "Movimientos de Almacén", {{"Almacén", given.fRepAlmacen}, from, to}};
    case Prompt::filtrolp:
        return {"filtrolp",
                "Filtro de la Lista de Precios",
                {{"Proveedor", given.psProveedor},
                 {"Grupo", given.psGrupo},
                 {"Marca", given.psMarca},
                 from,
                 to,
                 {"Tipo", given.psTipoLista, {"Todos", "Artículos", "Servicios"}},
                 {"Solo vigentes", given.psVigente},
                 {"Solo con existencia", given.psExisten},
                 {"Solo seriados", given.psSeriado}}};
    case Prompt::repvende:
        return {"repvende", "Reporte por Vendedor", {seller, from, to}};
    case Prompt::paramnom:
        return {"paramnom", "Cuentas por Cobrar", account("Cliente")};
    case Prompt::paramno2:
        return {"paramno2", "Cuentas por Pagar", account("Proveedor")};
    case Prompt::paramrep:
        return {"paramrep", "Documentos de Venta", documents("Cliente")};
    case Prompt::paramre2:
        return {"paramre2", "Documentos de Compra", documents("Proveedor")};
    case Prompt::repsucursal:
        return {"repsucursal", "Reporte por Sucursal", {{"Sucursal", given.fRepSucursal}}};
    case Prompt::repcomi:
        return {"repcomi",
                "Comisiones",
                {seller,
                 from,
                 to,
                 {"Comisiones", given.fRepLiquidadas, {"TODAS", "LIQUIDADAS", "PENDIENTES"}},
                 {"Solo ventas sin saldo", given.fRepSaldo}}};
    case Prompt::repbanco:
        return {"repbanco", "Movimientos de Banco", {{"Banco", given.fRepBanco}, from, to}};
    }
    return {"kzFrmReportePorFechas", "Rango de Fechas", {from, to}};
}

class PromptDialog final : public kzforma0 {
public:
    PromptDialog(Context& context, const Questions& questions)
        : kzforma0(context, questions.caption)
    {
        setObjectName(questions.windowName);
        setTitleButtons({});
        body()->setMinimumWidth(280);
        auto* layout = new QFormLayout(body());
        layout->setContentsMargins(18, 16, 18, 16);
        // Holds one control per entry in the same order, so the same index finds an entry and its
        // control.
        std::vector<QWidget*> controls;
        for (const Entry& entry : questions.entries) {
            // A check box carries its own caption and takes the whole row; the other controls get
            // a label in the first column.
            if (entry.source.field().type == FieldType::Logical) {
                controls.push_back(new kzchkbox(context, entry.source, entry.label));
                layout->addRow(controls.back());
            } else {
                controls.push_back(newBox(entry));
                layout->addRow(entry.label, controls.back());
            }
        }
        // A second pass, because a governing entry needs the controls after it, which do not exist
        // yet while its own is being made.
        for (size_t row = 0; row < controls.size(); ++row)
            letGovern(*layout, questions.entries[row], std::span(controls).subspan(row));
        auto* accept = new kzcmdbutton(context, "&Aceptar", [this] { Release(); });
        accept->setIcon(picture("button_ok"));
        layout->addRow(accept);
        layout->setAlignment(accept, Qt::AlignRight);
    }

private:
    /// What is not to be used is greyed, so that nobody fills it in and wonders why the report ignores it.
    /// \a controls begins with the entry's own.
    void letGovern(QFormLayout& layout, const Entry& entry, std::span<QWidget* const> controls)
    {
        if (!entry.governs)
            return;
        // The cast holds because governing accepts only a bool, and logical fields are given a
        // check box.
        auto& check = static_cast<QCheckBox&>(*controls.front());
        // In the document prompts "Por fechas" is entry 3 with a count of 2, so the span starts at
        // 3 and entries 4 and 5 are governed. The list is copied into the handler because the span
        // and the vector behind it end with the constructor.
        const std::vector<QWidget*> governed(controls.begin() + 1, controls.begin() + 1 + entry.governs);
        const auto apply = [&layout, &check, governed] {
            for (QWidget* control : governed) {
                control->setEnabled(check.isChecked());
                // A governed entry must not be a check box itself: its row has no label, and
                // labelForField would return null.
                layout.labelForField(control)->setEnabled(check.isChecked());
            }
        };
        connect(&check, &QCheckBox::toggled, this, apply);
        // toggled reports only changes, so the starting state has to be applied once by hand.
        apply();
    }

    QWidget* newBox(const Entry& entry)
    {
        if (entry.source.field().type == FieldType::Date)
            return new kztextboxdate(context(), entry.source);
        if (entry.choices.isEmpty())
            return new TextBox(context(), entry.source);
        // A stored value outside the choices is replaced by the first one before the combo is
        // bound, so the list and the variable agree from the start. A blank fRepLiquidadas, for
        // example, becomes "TODAS".
        if (!entry.choices.contains(entry.source.read().text()))
            entry.source.write(entry.choices.front());
        auto* list = new kzcombo(context(), entry.source);
        list->setRows(entry.choices);
        return list;
    }
};

} // namespace

void askReportParameters(Context& context, Prompt prompt, ReportParameters& parameters)
{
    PromptDialog dialog(context, questionsOf(prompt, parameters));
    context.desktop.exec(dialog);
    // These two prompts have a box for each kind of limit, so the overall flag is true if at least
    // one is ticked: dates alone give true, none gives false. For the other prompts the flag must
    // be left alone, since the account prompts have already written the user's answer to it.
    if (prompt == Prompt::paramrep || prompt == Prompt::paramre2)
        parameters.lRepoConParametros =
            parameters.party.used || parameters.dates.used || parameters.numbers.used;
}

} // namespace dolvex
