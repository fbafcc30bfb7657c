/*
 * Builds a list of entries from a table's layout once, in the layout's order, and answers lookups
 * by searching that list from the front, by description or by name. The lookups share one private
 * search that gives a blank entry on a miss, so a miss shows as an empty name and comes out as an
 * empty text or null.
 */
#include "ui/framework/wizard/field_catalogue.h"

#include "ui/framework/field_matching.h"

namespace dolvex {
namespace {

// Of these types only a character field shows its own width; a numeric one shows 10 whatever its
// width.
std::pair<QString, QString> typeAndLength(const Field& field)
{
    switch (typeLetter(field).unicode()) {
    case 'C':
        return {"Alafanumérico", QString::number(field.width)};
    case 'N':
        return {"Numérico", "10"};
    case 'D':
    case 'T':
        return {"Fecha", "AAAA.MM.DD"};
    case 'L':
        return {"Lógico", "SI ó NO"};
    default:
        return {typeLetter(field), "1-n"};
    }
}

QString notesOn(const Field& field)
{
    const auto [type, length] = typeAndLength(field);
    return QString("Tipo: %1, Longitud: %2, Campo: %3\r\r* %4")
        .arg(type, length, field.name.toUpper(), field.comment);
}

} // namespace

// Without lDataBase the name also serves as the description and the notes stay empty, so both
// kinds of lookup still work.
FieldCatalogue::FieldCatalogue(const Layout& layout, bool lDataBase)
{
    for (const Field& field : layout.fields()) {
        const QString name = field.name.toUpper();
        if (!lDataBase)
            m_entries.push_back({name, name, {}, field});
        else if (!field.caption.isEmpty())
            m_entries.push_back({field.caption, name, notesOn(field), field});
    }
}

const FieldCatalogue::Entry& FieldCatalogue::entry(QString Entry::*key, const QString& value) const
{
    // Static because a reference to it is returned.
    static const Entry none;
    const auto found = std::ranges::find(m_entries, value, key);
    return found == m_entries.end() ? none : *found;
}

QStringList FieldCatalogue::descriptions() const
{
    QStringList all;
    std::ranges::transform(m_entries, std::back_inserter(all), &Entry::description);
    return all;
}

const Field* FieldCatalogue::find(const QString& description) const
{
    const Entry& found = entry(&Entry::description, description);
    // The pointer leads into m_entries, so it must not outlive this catalogue or an assignment to
    // it.
    return found.name.isEmpty() ? nullptr : &found.field;
}

QString FieldCatalogue::IdentificaCampo(const QString& description) const
{
    return entry(&Entry::description, description).name;
}

QString FieldCatalogue::GetNotaCaption(const QString& description) const
{
    return entry(&Entry::description, description).notes;
}

QString FieldCatalogue::TipoCampo(const QString& field) const
{
    const Entry& found = entry(&Entry::name, field.toUpper());
    return found.name.isEmpty() ? QString() : typeLetter(found.field);
}

QString FieldCatalogue::IdentificaDescrip(const QString& field) const
{
    // Without a dot indexOf() gives -1 and mid(0) keeps the whole text; "clientes.nombre" is
    // looked up as NOMBRE.
    return entry(&Entry::name, field.mid(field.indexOf('.') + 1).toUpper()).description;
}

QStringList FieldCatalogue::fieldNames(const QStringList& descriptions) const
{
    QStringList names;
    for (const QString& description : descriptions)
        names.append(IdentificaCampo(description));
    // Unknown descriptions gave empty texts, so the result can be shorter than the list passed in.
    names.removeAll(QString());
    return names;
}

} // namespace dolvex
