/*
 * Builds a TableDefinition from SQLite's own schema and translates column types in both
 * directions. read() finds the table's CREATE statement, readFields() joins the column list with
 * the comments parsed from that text, and readTags() picks the indexes named after the table.
 * declaredField() and declarationOf() both work from sqlTypes; the first also serves the columns
 * of query results.
 */
#include "platform/tables/table_definition.h"

#include "base/runtime_error.h"
#include "base/text.h"
#include "platform/tables/container.h"

#include <QRegularExpression>

namespace dolvex {
namespace {

// One entry of the lookup between SQL type names and field types. usualWidth applies where a
// declaration gives no width.
struct SqlType {
    const char* name;
    FieldType type;
    int usualWidth = 0;
};

constexpr SqlType sqlTypes[] = {
    {"CHAR", FieldType::Character},
    {"TEXT", FieldType::Memo},
    {"INTEGER", FieldType::Integer, 10},
    {"DECIMAL_TEXT", FieldType::Number, 14}, // "TEXT" in the name keeps SQLite from making a double of it
    {"LOGICAL", FieldType::Logical, 1},
    {"DATE", FieldType::Date, 10},
    {"DATETIME", FieldType::DateTime, 22},
    {"BLOB", FieldType::Binary},
};

const QString recordNumber = "recno";

/// SQLite keeps a table's CREATE statement as it was written, and with it the comment of each field.
QHash<QString, QString> fieldComments(const QString& createStatement)
{
    // The line "descrip CHAR(120), -- Nombre | texto" yields descrip and " Nombre | texto". The
    // name must be the first word of its line, and the lazy middle part stops at the first "--".
    static const QRegularExpression commentedField(R"(^[ \t]*(\w+)[ \t].*?--(.*)$)",
                                                   QRegularExpression::MultilineOption);
    QHash<QString, QString> comments;
    for (const QRegularExpressionMatch& match : commentedField.globalMatch(createStatement))
        comments.insert(match.captured(1), match.captured(2));
    return comments;
}

std::vector<Field> readFields(Container& container, const QString& table, const QString& createStatement)
{
    const QHash<QString, QString> comments = fieldComments(createStatement);
    std::vector<Field> fields;
    for (const Row& column : container.query("SELECT * FROM pragma_table_info(?)", {table})) {
        Field field = declaredField(column["name"].text(), column["type"].text());
        // Only a primary key of this name is the record number; otherwise the column stays an
        // ordinary field.
        if (field.name == recordNumber && column["pk"].logical())
            continue;
        field.nullable = !column["notnull"].logical();
        // dflt_value is the SQL source of the default, with the quotes around a text, so SQLite
        // has to evaluate it.
        if (!column["dflt_value"].isNull())
            field.initial = container.scalar("SELECT " + column["dflt_value"].text());
        field.initial = field.convert(field.initial);
        // The caption ends at the first bar and the comment is everything behind it, further bars
        // included. A field without a comment gets two empty texts.
        field.caption = comments[field.name].section('|', 0, 0).trimmed();
        field.comment = comments[field.name].section('|', 1).trimmed();
        fields.push_back(std::move(field));
    }
    return fields;
}

std::vector<Tag> readTags(Container& container, const QString& table)
{
    std::vector<Tag> tags;
    for (const Row& index :
         container.query("SELECT name FROM pragma_index_list(?) ORDER BY seq DESC", {table})) {
        const QString indexName = index["name"].text();
        // Passes over indexes that are no tags, such as those SQLite makes for UNIQUE. Case is
        // ignored because the caller's spelling of the table may differ from the schema's.
        if (!indexName.startsWith(table + '.', Qt::CaseInsensitive))
            continue;
        // For "productos.prods2" the table name has 9 letters, so the tag starts at position 10:
        // "prods2".
        Tag tag{.name = indexName.mid(table.size() + 1)};
        for (const Row& key :
             container.query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {indexName}))
            tag.fields.append(key["name"].text());
        // Equal keys follow the record number anyway, so it is no field of the tag. An index on it
        // alone becomes a tag without fields, the plain record order.
        tag.fields.removeAll(recordNumber);
        tags.push_back(std::move(tag));
    }
    return tags;
}

} // namespace

TableDefinition TableDefinition::read(Container& container, const QString& name)
{
    // A cursor hides a stored table of the same name, because its SELECT comes first and front()
    // takes the first row. ?1 stands twice but counts as one parameter, so one value is enough.
    const Rows found = container.query(R"(
        SELECT name, sql, 1 AS is_cursor FROM sqlite_temp_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE
        UNION ALL
        SELECT name, sql, 0 FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE)",
                                       {name});
    if (found.empty()) {
        throw RuntimeError(ErrorNumber::UnknownName,
                           QString("No existe la tabla \"%1\" en %2.").arg(name, container.path()));
    }
    const Row& table = found.front();
    return {.name = table["name"].text(),
            .layout = std::make_shared<Layout>(readFields(container, name, table["sql"].text())),
            .tags = readTags(container, name),
            .isCursor = table["is_cursor"].logical()};
}

const Tag* TableDefinition::findTag(const QString& tagName) const
{
    const auto found =
        std::ranges::find_if(tags, [&](const Tag& tag) { return sameName(tag.name, tagName); });
    return found == tags.end() ? nullptr : &*found;
}

const Tag& TableDefinition::tag(const QString& tagName) const
{
    if (const Tag* found = findTag(tagName))
        return *found;
    throw RuntimeError(ErrorNumber::UnknownName,
                       QString("La tabla \"%1\" no tiene el índice \"%2\".").arg(name, tagName));
}

Field declaredField(const QString& name, const QString& sqlType)
{
    // "DECIMAL_TEXT(14,4)" gives the name, 14 and 4. A bare "INTEGER" has no second group and
    // takes the usual width 10, and its missing decimals convert to 0. An unknown or empty type
    // leaves the field's type as Field sets it.
    static const QRegularExpression declaration(R"(^(\w+)(?: *\( *(\d+) *(?:, *(\d+) *)?\))?)");
    const QRegularExpressionMatch match = declaration.match(sqlType);
    Field field{.name = name, .nullable = true};
    for (const SqlType& known : sqlTypes) {
        if (sameName(match.capturedView(1), QString(known.name))) {
            field.type = known.type;
            field.width = match.hasCaptured(2) ? match.captured(2).toInt() : known.usualWidth;
            field.decimals = match.captured(3).toInt();
        }
    }
    return field;
}

QString declarationOf(const Field& field)
{
    QString declaration = quotedName(field.name);
    const auto* known = std::ranges::find(sqlTypes, field.type, &SqlType::type);
    // Both numbers are written for every known type, as in "CHAR(40,0)"; SQLite does not enforce
    // them, and declaredField() reads them back.
    if (known != std::end(sqlTypes))
        declaration += QString(" %1(%2,%3)").arg(known->name).arg(field.width).arg(field.decimals);
    // The collation makes SQLite compare the stored texts by amount and not letter by letter,
    // where "10" would come before "9".
    return field.type == FieldType::Number ? declaration + " COLLATE DECIMAL" : declaration;
}

} // namespace dolvex
