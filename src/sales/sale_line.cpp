/*
 * Holds the arithmetic of a sale line and the rules for editing it. SaleLine::of() reads a row,
 * the caller changes a copy, and afterEdit() or afterOlderEdit() compares that copy with the
 * stored line. They put back what the user may not do, and recompute() then derives the remaining
 * amounts. Nothing is written to a table here: amounts() hands the fields back as assignments.
 * withoutTax() applies the same tax rule directly to a row.
 */
#include "sales/sale_line.h"

#include "sales/catalogue.h"

namespace dolvex {
namespace {

// This one table drives of(), amount() and amounts(). An amount missing here would be neither read
// nor handed back, and an edit of it alone would pass for no change at all.
constexpr std::pair<const char*, Decimal SaleLine::*> amountFields[] = {
    {"cantprod", &SaleLine::cantprod},     {"precpublico", &SaleLine::precpublico},
    {"porciva", &SaleLine::porciva},       {"porcdesc", &SaleLine::porcdesc},
    {"porccargo", &SaleLine::porccargo},   {"costo", &SaleLine::costo},
    {"costoprom", &SaleLine::costoprom},   {"descto", &SaleLine::descto},
    {"cargo", &SaleLine::cargo},           {"totalprod", &SaleLine::totalprod},
    {"ivaprod", &SaleLine::ivaprod},       {"costotmp", &SaleLine::costotmp},
    {"costoptmp", &SaleLine::costoptmp},   {"entregados", &SaleLine::entregados},
    {"pendientes", &SaleLine::pendientes},
};

// The tax inside an amount that includes it: 116 at 16 percent holds 116 * 16 / 116 = 16.
Decimal taxContainedIn(const Decimal& amount, const Decimal& porciva)
{
    return amount * porciva / (100 + porciva);
}

Decimal netOf(const Decimal& amount, const Decimal& porciva, bool lsiniva)
{
    // 116 with 16 percent inside is 100 net; with `lsiniva` the amount is net already.
    return lsiniva ? amount : amount * 100 / (100 + porciva);
}

/// Everybody is warned of a price below the cost, and access level 1 may then keep it. The cost is without
/// tax, and so is what it is held against.
bool passesCostCheck(const Decimal& price, const SaleLine& line, const User& user, Prompter& prompter)
{
    // A price of 116 with 16 percent inside is held against the cost as 100, so a cost of 100
    // passes and one of 105 brings the warning.
    if (netOf(price, line.porciva, line.lsiniva) >= line.costo)
        return true;
    prompter.tell(
        "A T E N C I O N:  Esta indicando un precio de Venta inferior al Costo del Producto. Solo el "
        "Administrador del Sistema puede indicar un precio inferior al costo, consulte al "
        "administrador.",
        "Discrepancia en Precios");
    return user.sys_nivusuario <= 1;
}

bool passesDiscountLimit(const Decimal& porcdesc, const User& user, Prompter& prompter)
{
    // A limit of 0 or less means no limit, and a discount equal to the limit passes.
    if (user.sys_nmaxdesc <= 0 || porcdesc <= user.sys_nmaxdesc)
        return true;
    prompter.tell(
        "A T E N C I O N:  Esta indicando porcentaje de descuento mayor al permitido.Consulte con el "
        "Administrador del Sistema.",
        "Porcentaje de descuento no autorizado");
    return false;
}

/// Whether the rule of \a member is to run.
bool isEdited(const SaleLine& stored, const SaleLine& typed, Decimal SaleLine::*member,
              Decimal SaleLine::*retyped)
{
    // `retyped` may be null, and then only a changed amount counts as edited.
    return member == retyped || typed.*member != stored.*member;
}

} // namespace

SaleLine SaleLine::of(const Row& line)
{
    SaleLine read{.isService = isSet(line["servicio"]),
                  .isSingle = isSet(line["seriado"]) || isSet(line["llote"]),
                  .lsiniva = line["lsiniva"].logical()};
    for (const auto& [field, member] : amountFields)
        read.*member = line[field].decimal();
    return read;
}

Decimal SaleLine::*SaleLine::amount(const QString& field)
{
    const auto found = std::ranges::find(amountFields, field, [](const auto& pair) { return pair.first; });
    // The null is a null member pointer, which callers must test before they apply it to a line.
    return found == std::end(amountFields) ? nullptr : found->second;
}

Assignments SaleLine::amounts() const
{
    Assignments values;
    for (const auto& [field, member] : amountFields)
        values.emplace_back(field, this->*member);
    return values;
}

void setQuantity(SaleLine& line, const Decimal& quantity)
{
    line.cantprod = quantity;
    // A service counts as delivered at once and never has anything pending; goods start with all
    // of it pending.
    line.entregados = line.isService ? quantity : 0;
    line.pendientes = quantity - line.entregados;
}

// Two pieces at 58 with 10 percent off and 16 percent tax inside: gross 116, discount 11.60, total
// 104.40, tax 14.40. Whatever was typed into a derived amount is overwritten.
void recompute(SaleLine& line)
{
    const Decimal gross = line.cantprod * line.precpublico;
    line.descto = gross.percent(line.porcdesc);
    line.cargo = gross.percent(line.porccargo);
    line.totalprod = gross + line.cargo - line.descto;
    line.ivaprod =
        line.lsiniva ? line.totalprod.percent(line.porciva) : taxContainedIn(line.totalprod, line.porciva);
    line.costotmp = line.costo * line.cantprod;
    line.costoptmp = line.costoprom * line.cantprod;
}

LineEdit afterEdit(const SaleLine& stored, SaleLine typed, const User& user, Prompter& prompter,
                   Decimal SaleLine::*retyped)
{
    // An untouched line is returned as stored, with no message and no new calculation.
    if (!retyped && typed.amounts() == stored.amounts())
        return {stored};
    const auto edits = [&](Decimal SaleLine::*member) { return isEdited(stored, typed, member, retyped); };
    bool takenBack = false;
    const auto takeBack = [&](Decimal SaleLine::*member) {
        typed.*member = stored.*member;
        takenBack = true;
    };

    // A quantity of 0, or any edited quantity of a single piece, becomes 1 without a message and
    // without setting `takenBack`.
    if (edits(&SaleLine::cantprod))
        setQuantity(typed, typed.isSingle || typed.cantprod.isZero() ? 1 : typed.cantprod);
    // The price is settled before the discount, whose cost check below starts from the price that
    // stands.
    if (edits(&SaleLine::precpublico) && !passesCostCheck(typed.precpublico, typed, user, prompter))
        takeBack(&SaleLine::precpublico);
    // A charge has neither a limit nor a cost check, so a negative one would be a discount that passes both.
    if (typed.porccargo < 0) {
        prompter.tell("El porcentaje de cargo no puede ser negativo. Un descuento se indica en \"% Desc\".",
                      "Cargo no válido");
        takeBack(&SaleLine::porccargo);
    }
    if (edits(&SaleLine::porcdesc) && typed.porcdesc > 0) {
        // Going over the limit drops the whole edit, quantity and price included, whereas a failed
        // cost check takes back only the discount.
        if (!passesDiscountLimit(typed.porcdesc, user, prompter))
            return {stored, true};
        // 116 less 10 percent is 104.40, or 90 net at 16 percent, which falls below a cost of 95.
        const Decimal discounted = typed.precpublico - typed.precpublico.percent(typed.porcdesc);
        if (!passesCostCheck(discounted, typed, user, prompter))
            takeBack(&SaleLine::porcdesc);
    }
    // This comes last, so that the derived amounts follow the values that were put back.
    recompute(typed);
    return {typed, takenBack};
}

LineEdit afterOlderEdit(const SaleLine& stored, SaleLine typed, const User& user, Prompter& prompter,
                        Decimal SaleLine::*retyped)
{
    if (!retyped && typed.amounts() == stored.amounts())
        return {stored};

    bool takenBack = false;
    // For a single piece 1.5 becomes 1 with a message, while 3 stands, unlike in afterEdit().
    if (typed.isSingle && typed.cantprod != typed.cantprod.truncated()) {
        prompter.tell("Los artículos controlados por Nº de serie no se pueden manejar en fracciones.",
                      "Valor inválido para artículos serializados");
        typed.cantprod = 1;
        takenBack = true;
    }
    // This runs for every edit that gets this far, even one that leaves the quantity alone.
    setQuantity(typed, typed.cantprod);
    if (isEdited(stored, typed, &SaleLine::precpublico, retyped)
        && !passesCostCheck(typed.precpublico, typed, user, prompter)) {
        typed.precpublico = stored.precpublico;
        takenBack = true;
    }
    recompute(typed);
    return {typed, takenBack};
}

bool mayChoosePrice(const User& user)
{
    return user.sys_lmodprecio > 1 || user.sys_nivusuario == 1;
}

Decimal withoutTax(const Row& line, const char* field)
{
    // `field` must be an amount that follows the line's `lsiniva`, such as `totalprod`. A cost is
    // net already and would lose the tax a second time.
    return netOf(line[field].decimal(), line["porciva"].decimal(), line["lsiniva"].logical());
}

} // namespace dolvex
