/*
 * Builds a QueryCondition, which carries one condition twice: as text, and as an SQL filter whose
 * values are parameters. customCondition reads field, operator, value and joiner from rows, and
 * automaticCondition makes an equality of each filled cell of a suitable type. Both use comparison
 * for the single term and append to join it, and the parameters have to stay in the order of their
 * question marks.
 */
#include "ui/framework/wizard/conditions.h"

#include "base/dates.h"
#include "ui/framework/field_matching.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

/// A text is compared by its beginning, as if the field were filled up with blanks.
QueryCondition textCondition(const Field& field, const QString& operation, const QString& value)
{
    const QString name = field.name.toUpper();
    const QString column = quotedName(field.name);
    // Quotes are doubled for the text alone; the filter passes the value as a parameter.
    // automaticCondition can bring values with quotes, which customCondition turns away.
    const QString literal = '"' + QString(value).replace('"', "\"\"") + '"';
    if (operation == "$") {
        // The column gets one blank and is cut at the field's width. In a field of width 5, a
        // search for a blank finds "AB" but not "ABCDE", whose added blank is cut off.
        return {' ' + literal + '$' + name,
                {QString("instr(substr(%1 || ' ', 1, max(?, length(%1))), ?) > 0").arg(column),
                 {field.width, value}}};
    }
    // Counted in whole characters, as substr does; size() of the QString would count some
    // characters twice. For the value "AB" the column "ABC" is cut to "AB" and is equal, while "A"
    // becomes "A " and is not.
    const qsizetype length = value.toUcs4().size();
    return {literal,
            {QString("substr(%1 || ?, 1, ?) %2 ?").arg(column, operation),
             {QString(length, ' '), length, value}}};
}

QString literalOf(const Value& value)
{
    if (value.holds<bool>())
        return value.logical() ? ".T." : ".F.";
    if (value.holds<QDate>())
        return value.isEmpty() ? "{    .  .  }" : '{' + dateText(value.date()) + '}';
    return value.text();
}

/// \a operation is one of aOperadores(), and \a gap what the text has on either side of it.
QueryCondition comparison(const Field& field, const QString& operation, const Value& value,
                          const QString& gap)
{
    const QString name = field.name.toUpper();
    if (field.type == FieldType::Character) {
        // An empty value is compared as one blank, which an empty text matches once it is filled
        // up.
        QueryCondition condition = textCondition(field, operation, value.isEmpty() ? " " : value.text());
        if (operation != "$")
            condition.text.prepend(name + gap + operation + gap);
        return condition;
    }

    // Containment has no meaning outside texts, so there "$" becomes equality.
    const QString sign = operation == "$" ? "=" : operation;
    const bool hasTime = field.type == FieldType::DateTime;
    // Cutting to the ten characters of the date makes 9:00 and 17:00 of one day equal.
    const QString column =
        hasTime ? QString("substr(%1, 1, 10)").arg(quotedName(field.name)) : quotedName(field.name);
    return {(hasTime ? "TTOD(" + name + ')' : name) + gap + sign + gap + literalOf(value),
            {column + ' ' + sign + " ?", {value}}};
}

// The first term gets no joiner. No brackets are added, so in SQL "a or b and c" is read as "a or
// (b and c)".
void append(QueryCondition& whole, const QString& joiner, const QueryCondition& next)
{
    const QString between = whole.text.isEmpty() ? QString() : joiner;
    whole.text += between + next.text;
    whole.filter.condition += between + next.filter.condition;
    std::ranges::copy(next.filter.parameters, std::back_inserter(whole.filter.parameters));
}

} // namespace

const QStringList& aOperadores()
{
    // The blank entry selects nothing: customCondition trims the operator, finds no empty one here
    // and skips the row.
    static const QStringList operators{" ", "=", "<>", ">=", "<=", ">", "<", "$"};
    return operators;
}

QueryCondition customCondition(const Rows& rows, const FieldCatalogue& catalogue, Prompter& prompter)
{
    static const QRegularExpression quoteOrComma("[\"',]");
    QueryCondition whole;
    QString joiner;
    for (const Row& row : rows) {
        const Field* field = catalogue.find(row["campo"].text().trimmed());
        const QString type = field ? catalogue.TipoCampo(field->name) : QString();
        const QString operation = row["operacion"].text().trimmed();
        if (!field || !QString("LCNDT").contains(type) || !aOperadores().contains(operation))
            continue;
        if (row["valor"].text().contains(quoteOrComma)) {
            prompter.tell("Por favor, no utilice comas ni comillas en los valores.", "Dato Inválido.");
            continue;
        }
        const Value value = typedValue(type.front(), row["valor"].text());
        append(whole, joiner, comparison(*field, operation, value, value.holds<QDate>() ? "" : " "));
        // A row's joiner links it to the next accepted one; skipped rows do not change it. After A
        // with "or" and an invalid row with "and", C is joined as "A or C".
        joiner = row["union"].integer() == 2 ? " or " : " and ";
    }
    return whole;
}

QueryCondition automaticCondition(const Row& cells)
{
    QueryCondition whole;
    for (const Field& field : cells.layout->fields()) {
        const Value& cell = cells[field.name];
        if (cell.isEmpty() || !QString("CNDT").contains(typeLetter(field)))
            continue;
        // The time is dropped because comparison looks at ten characters, which a value with a
        // time would not equal. Texts are trimmed so that trailing blanks do not lengthen the
        // beginning that has to match.
        const Value value = field.type == FieldType::DateTime    ? Value(cell.date())
                            : field.type == FieldType::Character ? Value(cell.text().trimmed())
                                                                 : cell;
        append(whole, " and ", comparison(field, "=", value, {}));
    }
    return whole;
}

} // namespace dolvex
