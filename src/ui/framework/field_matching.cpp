/*
 * Gives fields a type letter, turns typed text into a value for such a letter, and searches a
 * table without losing the current row when nothing is found.
 */
#include "ui/framework/field_matching.h"

#include "base/dates.h"

#include <QRegularExpression>

namespace dolvex {

QChar typeLetter(const Field& field)
{
    constexpr std::pair<FieldType, char> letters[] = {
        {FieldType::Character, 'C'}, {FieldType::Memo, 'M'},    {FieldType::Integer, 'N'},
        {FieldType::Number, 'N'},    {FieldType::Logical, 'L'}, {FieldType::Date, 'D'},
        {FieldType::DateTime, 'T'},  {FieldType::Binary, 'G'},
    };
    for (const auto& [type, letter] : letters) {
        if (type == field.type)
            return letter;
    }
    return 'U';
}

Value typedValue(QChar type, const QString& text)
{
    // Only the beginning counts, after conversion to capitals: ".t.", "sí" and "1" give true, "no"
    // and a blank text give false.
    static const QRegularExpression affirmative(R"(^(\.T\.|[TYS1]))");
    if (type == 'N')
        return Decimal::leading(text.trimmed());
    if (type == 'D' || type == 'T')
        return parseDate(text.trimmed());
    if (type == 'L')
        return text.toUpper().contains(affirmative);
    return text.trimmed();
}

bool locateOrStay(Table& table, ScanFrom start, const Table::Predicate& matches)
{
    // Noted before the search, which moves the table. 0 stands for a table that was already past
    // its end.
    const qint64 before = table.eof() ? 0 : table.recno();
    if (start == ScanFrom::FirstRow ? table.locate(matches) : table.locateNext(matches))
        return true;
    table.tryGo(before);
    return false;
}

} // namespace dolvex
