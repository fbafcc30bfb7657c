#pragma once

#include "base/row.h"

#include <QStringList>

namespace dolvex {

/// The fields that the query wizard offers of one table, by the descriptions under which the user sees them.
/// Of several with one description or name, the first counts.
class FieldCatalogue {
public:
    FieldCatalogue() = default;
    /// With \a lDataBase the captioned fields, under their captions; otherwise all, under their names.
    FieldCatalogue(const Layout& layout, bool lDataBase);

    QStringList descriptions() const;
    /// Null when no field has that description.
    const Field* find(const QString& description) const;

    /// @name Each answers an empty text for what is not in the catalogue.
    /// @{
    QString IdentificaCampo(const QString& description) const;
    QString GetNotaCaption(const QString& description) const;
    QString TipoCampo(const QString& field) const;
    /// \a field may have its table in front.
    QString IdentificaDescrip(const QString& field) const;
    /// @}

    /// The names, in capitals, of those that have a field.
    QStringList fieldNames(const QStringList& descriptions) const;

private:
    struct Entry {
        QString description;
        QString name;
        QString notes;
        Field field;
    };

    const Entry& entry(QString Entry::*key, const QString& value) const;

    std::vector<Entry> m_entries;
};

} // namespace dolvex
