/*
 * Decides whether a row holds a word and phrases the notice of a find. rowContains joins what
 * searchedText gives for each field, while whereFound looks at string values one by one, so it can
 * fail to name a field in a row that rowContains accepted and then answers with a general
 * sentence.
 */
#include "ui/framework/toolbars/record_search.h"

namespace dolvex {
namespace {

QString searchedText(const Field& field, const Value& value, bool withMemos)
{
    constexpr int places = 10;
    const bool isComputed = field.type == FieldType::Any;
    if (value.isNumber()) {
        const QString digits = value.decimal().toString(0);
        // 1234 becomes six blanks and 1234; a number of eleven digits becomes ten asterisks.
        return digits.size() > places ? QString(places, '*') : digits.rightJustified(places);
    }
    if (field.type == FieldType::Character || field.type == FieldType::Date)
        return value.text().leftJustified(field.width);
    return isComputed || (field.type == FieldType::Memo && withMemos) ? value.text() : QString();
}

} // namespace

bool rowContains(const Row& row, const QString& word, bool withMemos)
{
    // Nothing separates the fields, so a word can match across two: "AB" in a field of width 2
    // followed by "CD" contains "BC".
    QString text;
    for (size_t index = 0; index < row.values.size(); ++index)
        text += searchedText(row.layout->fields()[index], row.values[index], withMemos);
    return text.toUpper().contains(word);
}

QString whereFound(const Row& row, const QString& word, Match match)
{
    constexpr int longestShown = 155;
    for (size_t index = 0; index < row.values.size(); ++index) {
        const Value& value = row.values[index];
        if (!value.holds<QString>())
            continue;
        const bool memo = row.layout->fields()[index].type == FieldType::Memo;
        const QString shown = value.text().trimmed().left(longestShown);
        // With the word at character 160 of a text, First passes the field over, while Next names
        // it although the notice is cut at 155.
        const QString& looked = memo || match == Match::Next ? value.text() : shown;
        if (!looked.toUpper().contains(word))
            continue;
        if (memo)
            return "En campo memo se encontró : " + word;
        return "Dato encontrado: " + shown;
    }
    return "Dato encontrado en el registro actual: " + word;
}

} // namespace dolvex
