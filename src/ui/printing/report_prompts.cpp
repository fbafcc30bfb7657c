#include "ui/printing/report_prompts.h"

#include "ui/desktop/looks.h"
#include "ui/framework/controls/buttons.h"
#include "ui/framework/controls/choices.h"
#include "ui/framework/controls/text_box.h"
#include "ui/framework/forms/base_form.h"

#include <QFormLayout>

namespace dolvex {
namespace {

/// A line of a prompt. Its control goes by the type of its variable.
struct Entry {
    template <typename T>
    Entry(const char* label, T& variable, QStringList choices = {})
        : label(label)
        , source(variable)
        , choices(std::move(choices))
    {}

    const char* label;
    ControlSource source;
    QStringList choices;
};

struct Questions {
    const char* windowName;
    const char* caption;
    std::vector<Entry> entries;
};

Questions questionsOf(Prompt prompt, ReportParameters& given)
{
    const Entry from("Del", given.fRepDel);
    const Entry to("Al", given.fRepAl);
    const Entry seller("Vendedor", given.fRepVendedor);
    const auto account = [&](const char* party) -> std::vector<Entry> {
        return {{"Limitar el reporte a estos datos", given.lRepoConParametros},
                {party, given.party.to},
                {"Del", given.dates.from},
                {"Al", given.dates.to}};
    };
    const auto documents = [&](const char* party) -> std::vector<Entry> {
        return {{"Documentos", given.sParamReposTipoDoc, documentTypes(prompt)},
                {"Por nombre", given.party.used},
                {party, given.party.to},
                {"Por fechas", given.dates.used},
                {"Del", given.dates.from},
                {"Al", given.dates.to},
                {"Por números", given.numbers.used},
                {"Desde", given.numbers.from},
                {"Hasta", given.numbers.to}};
    };

    switch (prompt) {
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
        for (const Entry& entry : questions.entries) {
            if (entry.source.field().type == FieldType::Logical)
                layout->addRow(new kzchkbox(context, entry.source, entry.label));
            else
                layout->addRow(entry.label, newBox(entry));
        }
        auto* accept = new kzcmdbutton(context, "&Aceptar", [this] { Release(); });
        accept->setIcon(picture("button_ok"));
        layout->addRow(accept);
        layout->setAlignment(accept, Qt::AlignRight);
    }

private:
    QWidget* newBox(const Entry& entry)
    {
        if (entry.source.field().type == FieldType::Date)
            return new kztextboxdate(context(), entry.source);
        if (entry.choices.isEmpty())
            return new TextBox(context(), entry.source);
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
    if (prompt == Prompt::paramrep || prompt == Prompt::paramre2)
        parameters.lRepoConParametros =
            parameters.party.used || parameters.dates.used || parameters.numbers.used;
}

} // namespace dolvex
