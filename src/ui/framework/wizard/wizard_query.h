#pragma once

#include "station/station.h"
#include "ui/framework/wizard/conditions.h"

namespace dolvex {

struct OfferedTable {
    QString description;
    QString alias;
};

inline constexpr char cMainQry[] = "cMainQry";       ///< The result, which outlives the wizard.
inline constexpr char cMainCursor[] = "cMainCursor"; ///< The automatic filter's.

/// The query wizard without its window: the chosen table, its statements and their cursors.
///
/// The two temporary tables are cursors, which no other station sees and no crash leaves behind.
class WizardQuery {
public:
    WizardQuery(Station& station, std::vector<OfferedTable> tables, bool lDataBase);

    /// The last table whose description begins with sTablaSel; empty when none is chosen.
    QString chosenAlias() const;
    /// Makes the chosen table that of the statements, catalogues its fields and filters `indices` to it.
    void loadTable();
    void dropTemporaryTables();

    /// @name The custom filter, over the fields of aCamposQryAvanzado
    /// @{
    /// Made on first use, with one empty condition.
    Table& conditions();
    void addCondition();
    /// Builds sQry, which is empty when conditions or fields are missing.
    void QueryPersonalizado();
    /// These three leave their result in cMainQry.
    void runStatement();
    void selectUnfiltered();
    void selectAgain(bool allFields);
    /// @}

    /// @name The automatic filter
    /// @{
    /// Selects all rows into cMainCursor, and makes an empty filter row of the same fields.
    void startAutomatic(const QStringList& descriptions);
    /// Of the rows that are in cMainCursor.
    QStringList distinctValues(const QString& field);
    void filterByCells();
    void clearCells();
    /// Makes the automatic filter's result that of the wizard.
    void keepAutomaticResult();
    void endAutomatic();
    /// @}

    const FieldCatalogue& catalogue() const { return m_catalogue; }
    /// The rows of sTabla that are in the result.
    const Filter& rowFilter() const { return m_filter; }

    const std::vector<OfferedTable> aTablas;
    QString sTablaSel; ///< The chosen description.
    QString sTabla;    ///< Its alias.
    QString sAlias;    ///< The same, or cMainCursor while the automatic filter is in use.
    QStringList aCamposQryAvanzado;

    /// @name The statements as the user reads them
    /// @{
    QString sQry;
    QString sQueryCampos;
    QString sQryTabla;
    QString sQryCondicion;
    QString sQueryTabla; ///< From here on, the automatic filter's.
    QString sFiltro;
    QString sCondicion;
    /// @}

    QString sTmpAlias1; ///< The filter row.
    QString sTmpAlias2; ///< The conditions table.

private:
    void setStatement(const QStringList& fields, const QString& condition);
    void select(const QString& cursor, const QStringList& fields, const Filter& filter);

    Station& m_station;
    const bool m_inDataBase;
    FieldCatalogue m_catalogue;
    QStringList m_fields;
    Filter m_filter;
    QStringList m_automaticFields;
    Filter m_automaticFilter;
};

} // namespace dolvex
