/*
 * Converts between a field's values and the text of a box, and knows nothing of the box itself.
 * shown() and editable() lead from value to text, read() leads back. admitted() judges typing that
 * is still under way, so it is more lenient than read(), which has the last word when the box is
 * left.
 */
#include "ui/framework/controls/text_entry.h"

#include "base/dates.h"
#include "base/text.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

/// The dots come by themselves, so that a date can be typed as eight digits.
std::optional<QString> admittedDate(QString typed)
{
    static const QRegularExpression beginning(R"(^\d{0,4}(\.\d{0,2}(\.\d{0,2})?)?$)");
    static const QRegularExpression yearAndMore(R"(^(\d{4})(\d+)$)");
    static const QRegularExpression monthAndMore(R"(^(\d{4}\.\d\d)(\d+)$)");
    // The order matters, as the month pattern expects the dot after the year: "20240315" becomes
    // "2024.0315" and then "2024.03.15".
    typed.replace('-', '.')
        .replace('/', '.')
        .replace(yearAndMore, R"(\1.\2)")
        .replace(monthAndMore, R"(\1.\2)");
    return beginning.match(typed).hasMatch() ? std::optional(typed) : std::nullopt;
}

} // namespace

QString TextEntry::shown(const Value& value) const
{
    return mask && !value.isNull() ? mask->format(value.decimal()) : editable(value);
}

QString TextEntry::editable(const Value& value) const
{
    if (value.isNull())
        return {};
    if (mask)
        return mask->formatPlain(value.decimal());
    return field.type == FieldType::Number && field.width > 0 ? value.decimal().toString(field.decimals)
                                                              : value.text();
}

bool TextEntry::fitsAsNumber(const QString& typed) const
{
    static const NumberMask anyWhole(u"999999999999999999");
    static const NumberMask anyNumber(u"999999999999999.99999999");
    const bool whole = field.type == FieldType::Integer;
    // Both patterns must admit the text, so a mask can narrow what the field's type allows but not
    // widen it.
    return (whole ? anyWhole : anyNumber).admits(typed) && (!mask || mask->admits(typed));
}

std::optional<QString> TextEntry::admitted(const QString& typed) const
{
    // A strict number passes unchecked here and is tested as a whole in read().
    if (field.isNumeric())
        return strict || fitsAsNumber(typed) ? std::optional(typed) : std::nullopt;
    if (field.type == FieldType::Date)
        return admittedDate(typed);
    if (longest > 0 && typed.size() > longest)
        return std::nullopt;
    return capitals ? typed.toUpper() : typed;
}

std::optional<Value> TextEntry::read(const QString& text) const
{
    if (field.isNumeric() && strict && !fitsAsNumber(text.trimmed()))
        return std::nullopt;
    if (field.isNumeric())
        return isBlank(text) ? Decimal() : Decimal::parse(text);
    if (field.type != FieldType::Date && field.type != FieldType::DateTime)
        return text;

    const Value moment = field.type == FieldType::Date ? Value(parseDate(text)) : Value(parseDateTime(text));
    // Blank text is a valid, empty date. Other text that gives an empty date was not understood,
    // and counts as no value.
    return isBlank(text) || !moment.isEmpty() ? std::optional(moment) : std::nullopt;
}

} // namespace dolvex
