/*
 * Turns a row of the report catalogue into a request that can be composed. prepareReport takes the
 * first entry of kinds() that fits the row, lets the caller's prompt fill the shared
 * ReportParameters, and then collects the filter terms from the answers. The terms hold variable
 * names, not values, so a name used in a term must also be handed over by variables(). The order
 * matters: the kind's terms test the answers and so follow the prompt, and documentTerms writes
 * back into the parameters, so the variables are read last.
 */
#include "printing/report_kinds.h"

#include "base/text.h"
#include "library/file_utilities.h"
#include "printing/report_catalogue.h"
#include "sales/profit.h"

namespace dolvex {
namespace {

/// The report being prepared. Deleted rows are gone, so no term needs to leave them out.
struct Job {
    QString file;
    // A reference, so what the prompt and the term builders write here reaches the caller's object
    // and the request's variables.
    ReportParameters& given;
    QStringList terms;

    bool fileBegins(const char* text) const { return file.startsWith(text, Qt::CaseInsensitive); }
    // Terms are later joined with AND, so one that contains an OR has to bring its own brackets.
    void addIf(bool condition, const QString& term)
    {
        if (condition)
            terms.append(term);
    }
};

// A missing bound or a reversed pair gives false, and the callers then leave the date term out.
// The same day twice is a valid range of one day.
bool isRange(QDate from, QDate to)
{
    return from.isValid() && to.isValid() && from <= to;
}

// A criterion left blank adds no term, so with none chosen the row's own condition is the whole
// filter.
void priceListTerms(Job& job)
{
    const ReportParameters& given = job.given;
    job.addIf(!isBlank(given.psProveedor), "empresa = psProveedor");
    job.addIf(!isBlank(given.psGrupo), "grupo = psGrupo");
    job.addIf(!isBlank(given.psMarca), "marca = psMarca");
    // Both dates start as today in the constructor, so this term is left out only when a date has
    // been cleared or the two are reversed.
    job.addIf(isRange(given.fRepDel, given.fRepAl), "fecha BETWEEN fRepDel AND fRepAl");
    job.addIf(given.psVigente, "lvigente");
    job.addIf(given.psExisten, "existencia > 0");
    job.addIf(given.psSeriado, "seriado");
    job.addIf(given.psTipoLista.toUpper().startsWith("ART"), "NOT servicio");
    job.addIf(given.psTipoLista.toUpper().startsWith("SERV"), "servicio");
}

// Row 2 of the criteria holds the dates, with the bounds in columns 2 and 3, as variables() names
// them. The leading space matters, because a column name is put directly before it.
constexpr char inChosenDates[] = " BETWEEN aParamRepos_2_2 AND aParamRepos_2_3";

// The `used` flags are not consulted here, unlike in documentTerms: once lRepoConParametros is set
// the party is compared, and the dates count when they form a range.
void accountTerms(Job& job, const QString& party, const char* byDueDate, const char* byDate)
{
    if (!job.given.lRepoConParametros)
        return;
    job.terms.append(party + " = aParamRepos_1_3");
    // The file's name decides which date the period means. For customers CXC2 filters by `vence`,
    // CXC5 by `fecha`, and another such as CXC3 by `fechaliq`.
    const QString date = job.fileBegins(byDueDate) ? "vence" : job.fileBegins(byDate) ? "fecha" : "fechaliq";
    job.addIf(isRange(job.given.dates.from, job.given.dates.to), date + inChosenDates);
}

// The name is both offered to the user and compared with the answer. The other two are pasted into
// the SQL as column names, so they must stay constants.
struct DocumentType {
    const char* name;
    const char* date;
    const char* number;
};
using DocumentTypes = std::array<DocumentType, 4>;

// The first entry is the fallback of documentTerms, so the order is more than a matter of display.
constexpr DocumentTypes salesTypes{{{"Cotizaciones", "FECHACOT1", "NUMCOT1"},
                                    {"Pedidos", "PEDFECHA", "NUMPEDIDO"},
                                    {"Facturas", "FACFECHA", "FACTURA"},
                                    {"Remisiones", "REMFECHA", "REMISION"}}};
constexpr DocumentTypes purchaseTypes{{{"Cotizaciones", "FECHACOMPRA", "NUMCOMPRA"},
                                       {"Ordenes", "PEDFECHA", "NUMPEDIDO"},
                                       {"Facturas", "FACFECHA", "FACTURA"},
                                       {"Recibos", "REMFECHA", "REMISION"}}};

void documentTerms(Job& job, const DocumentTypes& types)
{
    ReportParameters& given = job.given;
    // Only the beginning is compared, so an answer padded with blanks still finds its type.
    const auto* type = std::ranges::find_if(types, [&given](const DocumentType& known) {
        return given.sParamReposTipoDoc.startsWith(known.name);
    });
    // An empty or unknown type becomes the first one. It is written back so that the variable
    // which the definition sees agrees with the columns filtered below.
    if (type == types.end()) {
        type = types.begin();
        given.sParamReposTipoDoc = type->name;
    }
    // The period is emptied only when parameters were asked for and the dates were not ticked.
    // Without lRepoConParametros the variables still get the dates, though no date term is added
    // below.
    const bool withoutDates = given.lRepoConParametros && !given.dates.used;
    given.fRepDel = withoutDates ? QDate() : given.dates.from;
    given.fRepAl = withoutDates ? QDate() : given.dates.to;

    // Rows without a number of this type are left out, even when no parameters were asked for. For
    // "Facturas" the term is trim(FACTURA) NOT IN ('', '0').
    job.terms.append(QString("trim(%1) NOT IN ('', '0')").arg(type->number));
    if (!given.lRepoConParametros)
        return;
    job.addIf(given.party.used, "empresa = aParamRepos_1_3");
    job.addIf(given.dates.used, QString(type->date) + inChosenDates);
    job.addIf(given.numbers.used, QString(type->number) + " BETWEEN aParamRepos_3_2 AND aParamRepos_3_3");
}

// "TODAS", set by beforePrompt, matches neither comparison and so keeps settled and pending
// commissions alike.
void commissionTerms(Job& job)
{
    job.addIf(job.given.fRepSaldo, "cot1.saldo <= 0");
    job.addIf(job.given.fRepLiquidadas == "LIQUIDADAS", "cot1.comliq");
    job.addIf(job.given.fRepLiquidadas == "PENDIENTES", "NOT cot1.comliq");
}

// Both the `tipos` and the `file` test must pass, and an empty `file` begins every name. An entry
// with neither would therefore catch every report that reaches it.
struct Kind {
    QStringList tipos;            ///< Beginnings of the row's `tipo`; none for any.
    const char* file = "";        ///< The beginning of the file's name, letter case included.
    const char* except = nullptr; ///< A beginning that the file's name must not have, in any case.
    bool evenAsProgram = false;   ///< A kind that goes by `tipo` otherwise passes over a row with `programa`.
    Prompt prompt = Prompt::repfecha;
    // Drops the catalogue row's `condicion`, so that just the terms given here filter the report.
    bool replacesFilter = false;
    const char* terms = "";
    void (*moreTerms)(Job&) = nullptr;

    bool holdsFor(const Row& report, const Job& job) const
    {
        if (!job.file.startsWith(file) || (except && job.fileBegins(except)))
            return false;
        const QString tipo = report["tipo"].text().trimmed();
        const auto begins = [&tipo](const QString& beginning) { return tipo.startsWith(beginning); };
        // An entry without `tipos` does not look at `programa` at all.
        return tipos.isEmpty()
               || (std::ranges::any_of(tipos, begins) && (evenAsProgram || !report["programa"].logical()));
    }
};

/// The first that holds is the report's.
const std::vector<Kind>& kinds()
{
    using enum Prompt;
    // The order decides: CXC6 has to stand before the general CXC entry, which would otherwise
    // take it. The `except` names work the other way, letting a CXC row whose file begins with
    // DEPOSIT fall through to the DEPOSIT entry further down; RETIROS and COMI1 do the same for
    // CXP and COT1.
    static const std::vector<Kind> table{
        {.file = "ASUNTOS",
         .replacesFilter = true,
         .terms = "asuntos.feccomp BETWEEN fRepDel AND fRepAl AND NOT asuntos.concluido "
                  "AND (asuntos.responsable = sys_nombre OR sys_nivusuario = 1)"},
        {.tipos = {"VENTAS4", "VENTAS5", "VENTAS6"}, .evenAsProgram = true},
        {.tipos = {"LPRODS1", "LPRODS2", "LPRODS3"}},
        {.tipos = {"ENTRADAS", "SALIDAS", "ALMACS"},
         .prompt = repalmac,
         .terms = "almacen = fRepAlmacen AND fecha BETWEEN fRepDel AND fRepAl"},
        {.tipos = {"TRASPA"}, .terms = "fecha BETWEEN fRepDel AND fRepAl"},
        {.tipos = {"PRODS"}, .prompt = filtrolp, .moreTerms = priceListTerms},
        {.tipos = {"CXC"},
         .file = "CXC6",
         .prompt = repvende,
         .terms = "fecha BETWEEN fRepDel AND fRepAl AND trim(nombre) = trim(fRepVendedor)"},
        {.tipos = {"CXC"},
         .except = "DEPOSIT",
         .prompt = paramnom,
         .moreTerms = [](Job& job) { accountTerms(job, "cliente", "CXC2", "CXC5"); }},
        {.tipos = {"CXP"},
         .except = "RETIROS",
         .prompt = paramno2,
         .moreTerms = [](Job& job) { accountTerms(job, "proveedor", "CXP2", "CXP5"); }},
        {.tipos = {"COT1"},
         .except = "COMI1",
         .prompt = paramrep,
         .moreTerms = [](Job& job) { documentTerms(job, salesTypes); }},
        {.tipos = {"COMPRAS"},
         .prompt = paramre2,
         .moreTerms = [](Job& job) { documentTerms(job, purchaseTypes); }},
        {.file = "VENTA4", .replacesFilter = true},
        {.file = "ENTPEND", .prompt = repsucursal, .replacesFilter = true},
        {.file = "RECIBOS2", .replacesFilter = true, .terms = "recibos.fecha BETWEEN fRepDel AND fRepAl"},
        {.file = "COMI1",
         .prompt = repcomi,
         .terms = "cot1.facfecha BETWEEN fRepDel AND fRepAl AND cot1.comision <> 0 "
                  "AND cot1.vendedor = fRepVendedor",
         .moreTerms = commissionTerms},
        {.file = "DEPOSIT",
         .prompt = repbanco,
         .terms = "cxc.fechadepo BETWEEN fRepDel AND fRepAl AND cxc.importe <> 0 AND cxc.banco = fRepBanco"},
        {.file = "RETIROS",
         .prompt = repbanco,
         .terms = "cxp.fechaliq BETWEEN fRepDel AND fRepAl AND cxp.importe <> 0 AND cxp.banco = fRepBanco"},
        {.file = summaryReport, .replacesFilter = true},
    };
    return table;
}

void beforePrompt(Station& station, Prompt prompt, Job& job)
{
    // Set before the prompt, so a choice left from an earlier report does not carry over.
    if (prompt == Prompt::repcomi)
        job.given.fRepLiquidadas = "TODAS";
    // The recalculation runs before the dates are asked for, and only after the user has agreed to
    // it.
    if (prompt == Prompt::paramre2 && job.fileBegins("VENTA3")
        && station.prompter.confirm("¿Desea actualizar la tabla para obtener un reporte actualizado?",
                                    "Calcular Utilidades"))
        CalculaUtilidad(station);
}

} // namespace

ReportParameters::ReportParameters(QDate today)
    : fRepDel(today)
    , fRepAl(today)
    , dates{.from = today, .to = today}
{}

// The full set is handed over whatever the kind of report. The last two are needed by the ASUNTOS
// filter, which limits the rows by user.
Assignments ReportParameters::variables(const User& user) const
{
    return {{"fRepDel", fRepDel},
            {"fRepAl", fRepAl},
            {"lRepoConParametros", lRepoConParametros},
            {"aParamRepos_1_1", party.used},
            {"aParamRepos_1_2", party.from},
            {"aParamRepos_1_3", party.to},
            {"aParamRepos_2_1", dates.used},
            {"aParamRepos_2_2", dates.from},
            {"aParamRepos_2_3", dates.to},
            {"aParamRepos_3_1", numbers.used},
            {"aParamRepos_3_2", numbers.from},
            {"aParamRepos_3_3", numbers.to},
            {"sParamReposTipoDoc", sParamReposTipoDoc},
            {"psProveedor", psProveedor},
            {"psGrupo", psGrupo},
            {"psMarca", psMarca},
            {"psVigente", psVigente},
            {"psExisten", psExisten},
            {"psSeriado", psSeriado},
            {"psTipoLista", psTipoLista},
            {"fRepAlmacen", fRepAlmacen},
            {"fRepVendedor", fRepVendedor},
            {"fRepBanco", fRepBanco},
            {"fRepSucursal", fRepSucursal},
            {"fRepSaldo", fRepSaldo},
            {"fRepLiquidadas", fRepLiquidadas},
            {"sys_nombre", user.sys_nombre},
            {"sys_nivusuario", user.sys_nivusuario}};
}

QStringList documentTypes(Prompt prompt)
{
    QStringList names;
    // Any prompt other than `paramrep` gets the purchase types.
    for (const DocumentType& type : prompt == Prompt::paramrep ? salesTypes : purchaseTypes)
        names.append(type.name);
    return names;
}

ReportRequest prepareReport(Station& station, const Row& report, ReportParameters& parameters,
                            const std::function<void(Prompt)>& ask)
{
    Job job{NombreArchivo(report["reporte"].text().trimmed()), parameters};
    const QString condition = report["condicion"].text().trimmed();
    // The brackets keep an OR inside the condition from mixing with the terms joined later, and
    // the line break keeps a trailing line comment from swallowing the closing bracket. A blank
    // condition is skipped, since "()" is not a valid term.
    job.addIf(!condition.isEmpty(), '(' + condition + "\n)");

    ReportRequest request;
    const auto kind =
        std::ranges::find_if(kinds(), [&](const Kind& one) { return one.holdsFor(report, job); });
    // A report that fits no kind asks nothing and is filtered by its own condition alone.
    if (kind != kinds().end()) {
        beforePrompt(station, kind->prompt, job);
        ask(kind->prompt);
        // Clearing has to come before the kind's terms are added. VENTA4 and ENTPEND add none, so
        // their filter ends up empty.
        if (kind->replacesFilter)
            job.terms.clear();
        job.addIf(*kind->terms != '\0', kind->terms);
        if (kind->moreTerms)
            kind->moreTerms(job);
        // The summary is built for the dates just answered, so it has to wait for the prompt; the
        // report then reads that cursor.
        if (qstrcmp(kind->file, summaryReport) == 0) {
            summariseSales(station, parameters.fRepDel, parameters.fRepAl);
            request.table = summaryCursor;
        }
    }
    request.filter.condition = job.terms.join(" AND ");
    request.variables = parameters.variables(station.user);
    return request;
}

} // namespace dolvex
