/*
 * Turns a local sale's header, lines and payments into the columns that the upload inserts in the
 * CRM. The header is built first, since lines and payments carry the ncot1 that its insertion
 * yields. The money of a line passes through amountsWithoutTax before it is formatted, and the
 * till decides which columns are there. Nothing is sent or stored here: each result depends on the
 * arguments alone.
 */
#include "sync/remote_sale.h"

#include "sales/sale_line.h"

namespace dolvex {
namespace {

Value amount(const Value& value)
{
    return value.decimal().toString(4);
}

Value text(const Value& value)
{
    return value.text().trimmed();
}

// Trims last, so that blanks which stood inside the quotes go too: ' Cable ' in single quotes
// becomes Cable.
Value withoutQuotes(const Value& value)
{
    return value.text().remove('\'').remove('"').trimmed();
}

struct LineAmounts {
    Decimal precpublico;
    Decimal totalprod;
    Decimal ivaprod;
    Decimal descto;
    Decimal cargo;
    Decimal porccargo;
};

// Without chargeInPrice the stored amounts are used, less their tax where they include it. With
// it, the total and the tax are worked out anew from the unit price.
LineAmounts amountsWithoutTax(const Row& line, bool chargeInPrice)
{
    const auto stored = [&line](const char* field) { return line[field].decimal(); };
    const Decimal rate = stored("porciva");
    const auto net = [&](const char* field) { return withoutTax(line, field); };
    if (!chargeInPrice) {
        return {.precpublico = net("precpublico"),
                .totalprod = net("totalprod"),
                .ivaprod = stored("ivaprod"),
                .descto = net("descto"),
                .cargo = net("cargo"),
                .porccargo = stored("porccargo")};
    }
    // A net price of 100 with a charge of 10 % becomes 110. A discount of 5 % is then 5.50 per
    // unit, two units total 209, and a tax of 16 % on that is 33.44.
    const Decimal price = net("precpublico").percent(100 + stored("porccargo"));
    const Decimal discount = price.percent(stored("porcdesc"));
    const Decimal total = (price - discount) * stored("cantprod");
    // The cargo and porccargo fields are left at their defaults, since the charge is already in
    // the price and would otherwise be given twice.
    return {.precpublico = price, .totalprod = total, .ivaprod = total.percent(rate), .descto = discount};
}

} // namespace

Assignments remoteHeader(const Row& sale, qint64 remoteCustomer, Till till)
{
    // The upload finds its own header again by idtmp, nrh, fcot1 and hcotiza. It trims hcotiza in
    // that search, so the value must be trimmed here as well.
    Assignments columns{
        {"idtmp", sale["numcot1"]},
        {"nrh", sale["nrh"]},
        {"srh", text(sale["srh"])},
        {"nsucursal", sale["nsucursal"]},
        {"subtotal", amount(sale["subtotal"])},
        {"iva", amount(sale["iva"])},
        {"total", amount(sale["total"])},
        {"fcot1", sale["fcot1"]},
        {"hcotiza", text(sale["hcotiza"])},
        {"nseg", sale["nseg"]},
        {"pedcancel", text(sale["pedcancel"])},
        {"remcancel", text(sale["remcancel"])},
        {"faccancel", text(sale["faccancel"])},
        {"ncliente", remoteCustomer},
        {"nmoneda", sale["nmoneda"]},
        {"desc_mb", text(sale["desc_mb"])},
        {"desc_m", text(sale["desc_m"])},
        {"valor_mb", amount(sale["valor_mb"])},
        {"valor_mc", amount(sale["valor_mc"])},
        {"lcon_m", text(sale["lcon_m"])},
    };
    if (till == Till::Older)
        return columns;
    // A credit sale of 500 goes up with a saldo of 500, any other sale with 0.
    columns.insert(columns.end(),
                   {
                       {"nagente", sale["nrh"]},
                       {"nturno", sale["nturno"]},
                       {"notas", withoutQuotes(sale["notas"])},
                       {"saldo", amount(sale["lscredito"].logical() ? sale["total"] : Value(0))},
                   });
    return columns;
}

Assignments remoteLine(const Row& line, qint64 ncot1, bool chargeInPrice, Till till)
{
    const bool older = till == Till::Older;
    // The older till keeps the charge out of the price whatever the setting says.
    const LineAmounts net = amountsWithoutTax(line, chargeInPrice && !older);
    Assignments columns{
        {"ncot1", ncot1},
        {"claveprod", line["claveprod"]},
        {"cantprod", amount(line["cantprod"])},
        {"descprod", older ? text(line["descprod"]) : withoutQuotes(line["descprod"])},
        {"codigo", text(line["codigo"])},
        {"ngrupo", line["ngrupo"]},
        {"nmarca", line["nmarca"]},
        {"unidad", line["unidad"]},
        {"seriado", text(line["seriado"])},
        {"servicio", text(line["servicio"])},
        {"costo", amount(line["costo"])},
        {"costotmp", amount(line["costotmp"])},
        {"costoprom", amount(line["costoprom"])},
        {"costoptmp", amount(line["costoptmp"])},
        {"entregados", amount(line["entregados"])},
        {"pendientes", amount(line["pendientes"])},
        {"porciva", amount(line["porciva"])},
        {"ivaprod", amount(net.ivaprod)},
        {"totalprod", amount(net.totalprod)},
        {"precpublico", amount(net.precpublico)},
        {older ? "series" : "numserie", text(line["series"])},
    };
    if (older)
        return columns;
    // The stored porcdesc still fits when the charge is in the price, because the discount was
    // taken from the raised price: 5.50 of 110 is 5 %. The porccargo must come from net instead,
    // to agree with cargo.
    columns.insert(columns.end(), {
                                      {"descto", amount(net.descto)},
                                      {"porcdesc", amount(line["porcdesc"])},
                                      {"llote", text(line["llote"])},
                                      {"lote", text(line["lote"])},
                                      {"cargo", amount(net.cargo)},
                                      {"porccargo", amount(net.porccargo)},
                                  });
    return columns;
}

// Both fvence and fliquida repeat the payment's own fcxc. Only a credit sale of the current till
// goes up with lliquida '0'. The importe is sent as stored, with no tax taken out, unlike the
// amounts of a line.
Assignments remotePayment(const Row& payment, const Row& sale, qint64 ncot1, Till till)
{
    return {
        {"ncot1", ncot1},
        {"fcxc", payment["fcxc"]},
        {"ndoc", payment["ndoc"]},
        {"fvence", payment["fcxc"]},
        {"fliquida", payment["fcxc"]},
        {"importe", amount(payment["importe"])},
        {"lliquida", sale["lscredito"].logical() && till == Till::Current ? "0" : "1"},
        {"nsuc", sale["nsucursal"]},
        {"nrh", sale["nrh"]},
        {"doc", "1"},
        {"formapago", payment["formapago"]},
    };
}

} // namespace dolvex
