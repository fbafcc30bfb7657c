/*
 * Fetches a sale or credit note from the remote database, stages its rows in local tables and
 * composes the report from them. fetchDocument checks the input, connects and gets the header;
 * stageAndCompose then adds the address, lines, customer and catalogues before the report is laid
 * out. The table of kinds ties the text the user chose to a report, a folio column and a family of
 * tables. The staged rows are held by objects in stageAndCompose, so they are removed when it
 * returns, early or not.
 */
#include "printing/reprint.h"

#include "base/text.h"
#include "library/amount_words.h"
#include "printing/report_files.h"
#include "printing/staging.h"
#include "station/connection.h"

#include <QRegularExpression>

#include <span>

namespace dolvex {
namespace {

struct Catalogue {
    const char* local;
    const char* query;
};

/// Where the documents of one family lie, in the web CRM and while they are printed.
struct Family {
    // The column that joins a header to its lines, under the same name in the remote and the
    // staged tables.
    const char* key;
    const char* remoteHeaders;
    const char* remoteLines;
    const char* stagedHeaders;
    const char* stagedLines;
    std::span<const Catalogue> catalogues;
    const char* headerComplaint;
};

constexpr Catalogue saleCatalogues[] = {{"ccar_aux", "SELECT * from ccargos"},
                                        {"cab_aux", "SELECT * from cabonos"},
                                        {"unidades", "SELECT * from unidades"}};
constexpr Catalogue noteCatalogues[] = {{"con_notcred", "SELECT * from con_notcred"}};

constexpr Family sales{"ncot1",
                       "cot1",
                       "datcot1",
                       "cot_aux",
                       "dat_aux",
                       saleCatalogues,
                       "Conflicto al ejecutar la Peticion de Ventas. Error: "};
constexpr Family creditNotes{"nc",
                             "notacred",
                             "datnotacred",
                             "notacred",
                             "datnotacred",
                             noteCatalogues,
                             "Conflicto al ejecutar la Peticion para Notas de Credito. Error: "};

struct Kind {
    const char* text;
    const char* report;
    const char* word; ///< What it is called when it is not found; null for the kind as the user gave it.
    const char* folioColumn;
    const Family* family = &sales;
    // A kind that is not listed is missing from documentKinds(), yet kindOf still recognises its
    // text.
    bool listed = true;

    /// The alternative formats, which print any sale by its id.
    bool goesById() const { return qstrcmp(folioColumn, family->key) == 0; }
};

// The first entry is also what kindOf answers for a text it does not know.
constexpr Kind kinds[] = {
    {"Factura con Iva Desglosado", "fac1", "Factura", "factura"},
    {"Factura sin Iva Desglosado", "fac1b", "Factura", "factura"},
    {"Remisión", "rem1", "Remision", "remision"},
    {"Ticket de Venta", "minirem1", "Remision", "remision", &sales, false},
    {"Nota de Crédito", "notacred", nullptr, "notacredito", &creditNotes},
    {"Alternativo 1", "altv1", "alternativo1", "ncot1"},
    {"Alternativo 2", "altv2", "alternativo2", "ncot1"},
    {"Alternativo 3", "altv3", "alternativo3", "ncot1"},
    {"Alternativo 4", "altv4", "alternativo4", "ncot1"},
    {"Alternativo 5", "altv5", "alternativo5", "ncot1"},
};

const Kind& kindOf(const QString& text)
{
    const auto* found = std::ranges::find_if(kinds, [&](const Kind& kind) {
        // The alternatives must match whole, or "Alternativo 10" would be taken for "Alternativo
        // 1". For the others extra text after the kind's name does no harm.
        return kind.goesById() ? text.trimmed() == kind.text : text.startsWith(kind.text);
    });
    return found == std::end(kinds) ? kinds[0] : *found;
}

// Table and column are pasted into the statement, so they must come from constants; the value is
// bound.
RemoteResult rowsWhere(Station& station, const QString& table, const QString& column, const Value& value)
{
    return remoteExecute(station, QString("SELECT * FROM %1 WHERE %2 = ?").arg(table, column), {value});
}

/// The server would read "12abc" as sale 12.
bool canName(const Kind& kind, const QString& folio)
{
    static const QRegularExpression wholeNumber("^[0-9]+$");
    // Folios of the other kinds are compared as text, so letters are allowed there.
    return !kind.goesById() || wholeNumber.match(folio).hasMatch();
}

std::optional<Row> fetchHeader(Station& station, const QString& folio, const QString& tiporeporte)
{
    const Kind& kind = kindOf(tiporeporte);
    const QString query = QString("SELECT * FROM %1 WHERE %2 = ? AND nsucursal = ?")
                              .arg(kind.family->remoteHeaders, kind.folioColumn);
    // After an offline login only the user's own record knows the branch.
    const QString& dbSuc = station.connection.dbSuc;
    // The connection's branch goes first, then the user's own, and 0 when neither is known.
    const Value branch = dbSuc.isEmpty() ? Value(station.user.sys_sucursal.value_or(0)) : Value(dbSuc);
    // A folio that cannot name a sale is not sent. The empty result carries no error, so it ends
    // in the same "not found" message as a number that does not exist.
    const RemoteResult headers =
        canName(kind, folio) ? remoteExecute(station, query, {folio, branch}) : RemoteResult();
    if (!succeeded(station.prompter, headers, kind.family->headerComplaint))
        return std::nullopt;
    if (!headers.rows.empty())
        return headers.rows.front();

    // A missing invoice reads "No se encontro la Factura Nº:123", while a credit note, which has
    // no word of its own, repeats the user's text.
    const QString missing =
        kind.word ? QString("No se encontro la ") + kind.word : "No se encontró la operación " + tiporeporte;
    station.prompter.tell(missing + " Nº:" + folio, "Impresion de Documentos");
    return std::nullopt;
}

/// A station that only prints never downloads the catalogues, and a document must still say who issues it.
void fetchIssuer(Station& station)
{
    refreshCatalogue(station, "empresas", "SELECT * from empresas");
    refreshCatalogue(station, "sucursal", "SELECT * from sucursales");
}

/// Empty for a currency that there are no words for.
QString totalInWords(const Row& staged)
{
    static const QRegularExpression dollars("USD|DLS|D[OÓ]LAR");
    static const QRegularExpression pesos(R"(^$|MX|M\.?N|PESO)");
    // `desc_m` is consulted only when `moneda` is empty.
    const QString currency = staged[staged["moneda"].isEmpty() ? "desc_m" : "moneda"].text().toUpper();
    const Decimal total = staged["total"].decimal().rounded(2);
    // Dollars are tested first, so a text naming both currencies counts as dollars. An empty
    // currency matches ^$ and is spelled out in pesos.
    return currency.contains(dollars) ? monedaDolar(total)
           : currency.contains(pesos) ? moneda(total)
                                      : QString();
}

// Works on the local copy, because the update goes by the local `recno`, which is read back here.
// It must run before the report is composed for `letra` to be filled by then.
void spellTotal(Station& station, const StagedRows& header)
{
    const Filter staged = header.filter();
    const QString table = quotedName(header.table());
    Container& fendro = station.fendro();
    for (const Row& row :
         fendro.query("SELECT * FROM " + table + " WHERE " + staged.condition, staged.parameters))
        fendro.execute("UPDATE " + table + " SET letra = ? WHERE recno = ?",
                       {totalInWords(row), row["recno"]});
}

std::optional<Document> stageAndCompose(Station& station, const Kind& kind, const Row& header)
{
    const Family& family = *kind.family;
    const Value& id = header[family.key];
    // The staged header lives until the function is left, so its rows go away after a failed
    // request or an exception as well.
    const StagedRows stagedHeader(station, family.stagedHeaders, family.key, id, {header});
    spellTotal(station, stagedHeader);

    // The fiscal address is optional: whatever the answer, there is no message and no early
    // return.
    if (const RemoteResult address = rowsWhere(station, "datfisc", "id", header["ndirclient"]))
        replaceRows(station, "dir_aux", "id", header["ndirclient"], address.rows);

    const RemoteResult lines = rowsWhere(station, family.remoteLines, family.key, id);
    const StagedRows stagedLines(station, family.stagedLines, family.key, id, lines.rows);
    if (!succeeded(station.prompter, lines, "Conflicto al ejecutar la Peticion de Partidas. Error: "))
        return std::nullopt;

    const RemoteResult customer = rowsWhere(station, "clientes", "ncliente", header["ncliente"]);
    if (!succeeded(station.prompter, customer, "Conflicto al  ejecutar la Peticion de Clientes. Error: "))
        return std::nullopt;
    // An empty answer leaves the local customer as it is; replaceRows would delete the record and
    // put nothing in its place.
    if (!customer.rows.empty())
        replaceRows(station, "clientes", "ncliente", header["ncliente"], customer.rows);

    for (const Catalogue& catalogue : family.catalogues)
        refreshCatalogue(station, catalogue.local, catalogue.query);
    if (!station.settings.isPointOfSale())
        fetchIssuer(station);
    // The filter limits the report to this document's rows. The document is composed before the
    // staged rows are removed, since the return value is built before the locals are destroyed.
    return composeReport(station, kind.report, {stagedHeader.table(), stagedHeader.filter()});
}

} // namespace

QStringList documentKinds()
{
    QStringList texts;
    for (const Kind& kind : kinds) {
        if (kind.listed)
            texts.append(kind.text);
    }
    return texts;
}

std::optional<Document> fetchDocument(Station& station, const QString& folio, const QString& tiporeporte)
{
    // When both are blank the folio is the one complained about.
    if (isBlank(folio) || isBlank(tiporeporte)) {
        station.prompter.tell(
            isBlank(folio)
                ? "No ha indicado un folio a Imprimir. Especifique el Nº de Remision o Nº de Factura"
                : "Seleccione un reporte a Imprimir.",
            "Faltan Datos");
        return std::nullopt;
    }
    // Has to come first, because the requests that follow use the shared connection.
    if (!connectToPrint(station))
        return std::nullopt;
    const std::optional<Row> header = fetchHeader(station, folio.trimmed(), tiporeporte);
    return header ? stageAndCompose(station, kindOf(tiporeporte), *header) : std::nullopt;
}

} // namespace dolvex
