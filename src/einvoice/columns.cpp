/*
 * Collects local rows by key and builds the column lists that statements are made from. Joined
 * lists keep their order, and a name present in both stays twice.
 */
#include "einvoice/columns.h"

namespace dolvex::einvoice {

Rows rowsWithKey(Table& table, const QString& tag, const QString& key)
{
    table.setOrder(tag);
    Rows rows;
    // Rows with equal keys are neighbours in this order, so the walk stops at the first different
    // key. Testing the key from the start also yields an empty list when the seek lands elsewhere.
    for (table.seek(key); !table.eof() && table.reader().keyOf(table.row()).text().trimmed() == key.trimmed();
         table.skip())
        rows.push_back(table.row());
    return rows;
}

Assignments copied(const Row& row, std::initializer_list<const char*> fields)
{
    Assignments columns;
    for (const char* field : fields)
        columns.emplace_back(field, row[field]);
    return columns;
}

Assignments operator+(Assignments first, const Assignments& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

qint64 wholeNumber(const QString& digits)
{
    // "0012" gives 12 and a text without a number gives 0; a number beyond qint64 throws.
    return Decimal::leading(digits).toInteger();
}

} // namespace dolvex::einvoice
