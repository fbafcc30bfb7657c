#include "ui/framework/toolbars/record_search.h"

namespace dolvex {
namespace {

QString searchedText(const Field& field, const Value& value, bool withMemos)
{
    constexpr int places = 10;
    const bool isComputed = field.type == FieldType::Any;
    if (value.isNumber()) {
        const QString digits = value.decimal().toString(0);
        return digits.size() > places ? QString(places, '*') : digits.rightJustified(places);
    }
    if (field.type == FieldType::Character || field.type == FieldType::Date)
        return value.text().leftJustified(field.width);
    return isComputed || (field.type == FieldType::Memo && withMemos) ? value.text() : QString();
}

} // namespace

bool rowContains(const Row& row, const QString& word, bool withMemos)
{
    QString text;
    for (size_t index = 0; index < row.values.size(); ++index)
        text += searchedText(row.layout->fields()[index], row.values[index], withMemos);
    return text.toUpper().contains(word);
}

QString whereFound(const Row& row, const QString& word)
{
    constexpr int longestShown = 155;
    for (size_t index = 0; index < row.values.size(); ++index) {
        const Value& value = row.values[index];
        if (!value.holds<QString>() || !value.text().toUpper().contains(word))
            continue;
        if (row.layout->fields()[index].type == FieldType::Memo)
            return "En campo memo se encontró : " + word;
        return "Dato encontrado: " + value.text().trimmed().left(longestShown);
    }
    return "Dato encontrado en el registro actual: " + word;
}

} // namespace dolvex
