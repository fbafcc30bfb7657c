/*
 * Translates a local document into the columns of the web CRM's tables. An Issuer points to one
 * header function and one lines function from here. The header functions build on one another and
 * add columns according to the edition's name. The lines functions fetch the local lines by the
 * document's number, turn each into a RemoteLine through a LineForm, and answer nothing when the
 * document must not be issued. They hand their results back as values and write to no table.
 */
#include "einvoice/remote_rows.h"

#include "base/dates.h"

namespace dolvex::einvoice {
namespace {

// Lets optional columns stand inside a sum of Assignments. They come as a function so that their
// fields are read only when the condition holds, since another edition's table may lack them.
Assignments onlyIf(bool condition, const std::function<Assignments()>& columns)
{
    return condition ? columns() : Assignments();
}

// Headers

Assignments saleMoment(const Document& document, QDate date)
{
    // The date is the caller's, but the time is that of the upload.
    return {{"fcot1", date}, {"hcotiza", timeText(document.station.clock.now().time())}};
}

Assignments noteOpening(const Document& document, const char* dateColumn, const char* timeColumn, int nidcon)
{
    // Date and time come from one reading of the clock, so midnight cannot fall between them.
    const QDateTime now = document.station.clock.now();
    return {{dateColumn, now.date()},
            {timeColumn, timeText(now.time())},
            {"nidcon", nidcon},
            {"factura", document.text("factura")}};
}

/// Only Morvath bills in more than one currency.
Assignments currency(const Document& document, const char* rateField)
{
    if (document.ssistema != "Morvath")
        return {};
    // The comparison minds case: "Dolares" and "DOLARES AMERICANOS" give USD, while "dolares" and
    // a blank give MXN. The rate is sent with either.
    const QString name = document.text("moneda");
    return {{"moneda", name == "Dolares" || name.startsWith("DOLARES") ? "USD" : "MXN"},
            {"valor_mc", document.row.get(rateField)}};
}

// Lines

Rows localLines(const Document& document, const char* table, const char* tag)
{
    // The lines' key is the field that the issuer names as its number, such as `numcot1` for a
    // sale.
    return rowsWithKey(document.edition.areas.use(table), tag,
                       document.row.get(document.issuer.numberField).text());
}

using LineForm = RemoteLine (*)(const Document&, const Row&);

std::vector<RemoteLine> eachAs(LineForm form, const Document& document, const Rows& lines)
{
    std::vector<RemoteLine> remote;
    for (const Row& line : lines)
        remote.push_back(form(document, line));
    return remote;
}

// Turns an empty list into the refusal that RemoteLines stands for; an empty vector would pass as
// a valid answer.
RemoteLines unlessEmpty(std::vector<RemoteLine> lines)
{
    return lines.empty() ? RemoteLines() : std::move(lines);
}

// Kept out of item() because alternativeLine() leaves it out when the local key is blank.
Assignments productKey(const Row& line)
{
    return {{"claveprod", wholeNumber(line["claveprod"].text())}};
}

Assignments unit(const Value& name)
{
    return {{"unidadapi", name.isEmpty() ? "PZA" : name}};
}

/// What every line of a product carries. The tax rate is a fraction here and a percentage there.
Assignments item(const Document& document, const Row& line)
{
    // Quotes are taken out of the description. A local rate of 0.16 is sent as 16. The unit goes
    // only with the 3.2 columns.
    return copied(line, {"cantprod", "codigo", "ivaprod", "totalprod", "series"})
           + Assignments{{"descprod", line["descprod"].text().remove('\'').remove('"')},
                         {"porciva", line["porciva"].decimal() * 100},
                         {"precpublico", line["puprod"]}}
           + onlyIf(document.sat32, [&] { return unit(line["unidad"]); });
}

Assignments stockColumns(const Row& line)
{
    return copied(line, {"seriado", "servicio", "costo"});
}

// Two reserved groups are no products: they become amounts of the header and carry no product
// columns.
RemoteLine saleLine(const Document& document, const Row& line)
{
    const QString grupo = line["grupo"].text().trimmed();
    const Decimal amount = line["totalprod"].decimal();
    const Decimal tax = line["ivaprod"].decimal();
    if (grupo == "ZZZZY-CARGO")
        return {{{"vcargo", amount}, {"ivacarg", tax}, {"cargo", line["descprod"]}}, true};
    // The local discount is negative and the remote one positive: a line of -50 with -8 of tax is
    // sent as 50 and 8.
    if (grupo == "ZZZZZ-DESCUENTO")
        return {{{"vdescto", -amount}, {"ivadesc", -tax}, {"abono", line["descprod"]}}, true};

    // Sennope's columns only. The author travels as `aduana`, and `cdescto` is filled only when
    // the percentage is above zero.
    const auto book = [&] {
        return Assignments{{"porcdesc", line["pordesc"]},
                           {"descto", line["descto"]},
                           {"cdescto", line["pordesc"].decimal() > 0 ? "Descuento" : ""},
                           {"aduana", line["autor"].text().remove('\'')},
                           {"edicion", line["edicion"]}};
    };
    return {productKey(line) + item(document, line) + stockColumns(line)
            + onlyIf(document.ssistema == "Sennope", book)};
}

// Does not look at the group, so each line goes as a product. Morvath's lines leave out the stock
// columns.
RemoteLine alternativeLine(const Document& document, const Row& line)
{
    return {onlyIf(!line["claveprod"].isEmpty(), [&] { return productKey(line); }) + item(document, line)
            + onlyIf(document.ssistema != "Morvath", [&] { return stockColumns(line); })};
}

// Unlike on a sale line, Sennope's author goes under its own name, and of the stock columns only
// `seriado` is sent.
RemoteLine returnedLine(const Document& document, const Row& line)
{
    const auto book = [&] { return copied(line, {"autor", "edicion", "anoedicion"}); };
    return {productKey(line) + item(document, line) + copied(line, {"seriado"})
            + onlyIf(document.ssistema == "Sennope", book)};
}

/// The whole document as a single unit.
Assignments wholeDocument(const Document& document, const char* conceptField, const Decimal& porciva)
{
    // With a quantity of 1, unit price and line total are both the subtotal. `porciva` has to
    // arrive as a percentage already.
    const Row& header = document.row.row();
    return {{"cantprod", 1},
            {"descprod", header[conceptField]},
            {"porciva", porciva},
            {"ivaprod", header["iva"]},
            {"totalprod", header["subtotal"]},
            {"precpublico", header["subtotal"]}};
}

} // namespace

Assignments invoiceHeader(const Document& document)
{
    // Velspar's invoices carry today's date instead of the sale's `fechacot1`, and the notes as
    // well.
    if (document.ssistema == "Velspar")
        return saleMoment(document, document.station.clock.today()) + copied(document.row.row(), {"notas"});
    return alternativeInvoiceHeader(document);
}

Assignments globalInvoiceHeader(const Document& document)
{
    return saleMoment(document, document.row.get("fechacot1").date());
}

// Also serves invoiceHeader() for the editions other than Velspar, so a change here reaches both
// invoices of a sale.
Assignments alternativeInvoiceHeader(const Document& document)
{
    return globalInvoiceHeader(document) + currency(document, "tipocambio");
}

Assignments creditNoteHeader(const Document& document)
{
    // The 1 is the `nidcon` of a credit note with product lines; the notes of one concept send 0.
    return noteOpening(document, "fnc", "hnc", 1) + copied(document.row.row(), {"ncot1"});
}

Assignments morvathNoteHeader(const Document& document)
{
    return noteOpening(document, "fnc", "hnc", 0) + copied(document.row.row(), {"ncot1"})
           + currency(document, "tipocam");
}

Assignments chargeNoteHeader(const Document& document)
{
    return noteOpening(document, "fncargo", "hncargo", 0) + currency(document, "tipocam");
}

// These are the fields that issue() has already checked under the same condition, so only `numcta`
// can be blank here.
Assignments satColumns(const Document& document)
{
    if (!document.sat32)
        return {};
    return {{"condicion", document.text("condicionp")},
            {"formapago", document.text("formap")},
            {"metodopago", document.text("metodop")},
            {"numcta", document.text("numcta")},
            {"lugarexp", document.text("lugarexp")}};
}

RemoteLines invoiceLines(const Document& document)
{
    return unlessEmpty(eachAs(saleLine, document, localLines(document, "datcot1", "datcota")));
}

RemoteLines globalInvoiceLines(const Document& document)
{
    const Rows lines = localLines(document, "datnewf", "NUMCOT1");
    if (!document.row.get("lcongral").logical())
        return eachAs(saleLine, document, lines);
    // The concept's rate is taken from the first line, so there must be one; front() on an empty
    // list would be undefined.
    if (lines.empty()) {
        document.station.prompter.tell(
            "La factura global no tiene ninguna partida de la que tomar la tasa de IVA de su concepto.",
            invoicingCaption);
        return std::nullopt;
    }
    const Assignments service{{"seriado", false}, {"servicio", true}, {"costo", document.row.get("costos")}};
    // A first line with 0.16 gives the concept a rate of 16. The empty unit becomes PZA.
    return std::vector{RemoteLine{wholeDocument(document, "congral", lines.front()["porciva"].decimal() * 100)
                                  + service + onlyIf(document.sat32, [] { return unit({}); })}};
}

RemoteLines alternativeInvoiceLines(const Document& document)
{
    return unlessEmpty(eachAs(alternativeLine, document, localLines(document, "datcot2", "datcot2")));
}

RemoteLines creditNoteLines(const Document& document)
{
    return unlessEmpty(eachAs(returnedLine, document, localLines(document, "datncred", "nc")));
}

// Reads no table of lines and so never refuses. The row's `porciva` is already a percentage and is
// not multiplied: 16 stays 16. The unit is sent whether or not the 3.2 columns are.
RemoteLines conceptLine(const Document& document)
{
    return std::vector{RemoteLine{wholeDocument(document, "concepto", document.row.get("porciva").decimal())
                                  + Assignments{{"unidadapi", "Servicio"}}}};
}

} // namespace dolvex::einvoice
