/*
 * Runs the selections behind the query wizard and keeps their state, without any window. Once
 * loadTable() has set the table and its field catalogue, conditions are turned into two forms: a
 * filter with parameters, by which select() fills a cursor, and a text that is only shown to the
 * user. The custom and unfiltered ways select into cMainQry. The automatic way works in
 * cMainCursor until keepAutomaticResult() runs its fields and filter again into cMainQry.
 * runStatement() goes by m_fields and m_filter, so these must be set before it is called.
 */
#include "ui/framework/wizard/wizard_query.h"

#include "base/text.h"
#include "library/file_utilities.h"

namespace dolvex {
namespace {

// Belongs to the text for the user only; the filters that are run do not get it.
constexpr char notDeleted[] = " and !deleted()";

// Fields a and b of table t without a condition give "select a,b from t into cursor cMainQry"; the
// where part appears only with a condition.
QString statementText(const QStringList& fields, const QString& table, const QString& condition,
                      const QString& cursor)
{
    return "select " + fields.join(',') + " from " + table
           + (condition.isEmpty() ? "" : " where " + condition) + " into cursor " + cursor;
}

} // namespace

WizardQuery::WizardQuery(Station& station, std::vector<OfferedTable> tables, bool lDataBase)
    : aTablas(std::move(tables))
    , m_station(station)
    , m_inDataBase(lDataBase)
{
    // Both names start out empty and therefore equal, so the loop runs at least once. It goes on
    // until they differ and neither is the alias of an open table.
    while (sTmpAlias1 == sTmpAlias2 || station.areas.find(sTmpAlias1) || station.areas.find(sTmpAlias2)) {
        sTmpAlias1 = TmpArc({{station.folders.DATA_LOCALPATH}}, station.random);
        sTmpAlias2 = TmpArc({{station.folders.DATA_LOCALPATH}}, station.random);
    }
}

void WizardQuery::dropTemporaryTables()
{
    m_station.areas.close(sTmpAlias1);
    m_station.areas.close(sTmpAlias2);
}

// The table

QString WizardQuery::chosenAlias() const
{
    QString alias;
    for (const OfferedTable& table : aTablas) {
        // The test for a blank choice is needed because every description starts with an empty
        // text.
        if (!isBlank(sTablaSel) && table.description.startsWith(sTablaSel))
            alias = table.alias.trimmed();
    }
    return alias;
}

void WizardQuery::loadTable()
{
    WorkAreas& areas = m_station.areas;
    const QString alias = chosenAlias();
    Table& indices = areas.use("indices");
    // As many characters are compared as the alias has: for "cli" the first three of tabla, in
    // capitals, must be "CLI".
    indices.setFilter({"substr(upper(trim(tabla)), 1, ?) = ?", {alias.size(), alias.toUpper()}});
    indices.goTop();

    const Table* open = areas.find(alias);
    // An open table already knows its layout; for a closed one the definition is read from its
    // container, without opening the table.
    m_catalogue = {open ? open->layout() : *TableDefinition::read(areas.containerOf(alias), alias).layout,
                   m_inDataBase};
    sTabla = sAlias = alias;
}

void WizardQuery::select(const QString& cursor, const QStringList& fields, const Filter& filter)
{
    WorkAreas& areas = m_station.areas;
    const Table& table = areas.use(sTabla);
    // An empty condition becomes "WHERE 1", which every row passes. The three texts are put in by
    // one call of arg(), so a percent sign within one of them is not taken for a place to fill.
    const QString sql = QString("SELECT %1 FROM %2 WHERE %3 ORDER BY rowid")
                            .arg(quotedNames(fields), quotedName(table.definition().name),
                                 filter.condition.isEmpty() ? "1" : filter.condition);
    if (Container& container = table.reader().container(); &container == &m_station.fendro()) {
        areas.openCursor(cursor, sql, filter.parameters);
    } else { // SQL does not reach from one container into another
        // The layout comes from the prepared statement and not from the rows, so an empty result
        // still has its columns.
        const auto layout = container.prepared(sql).layout();
        areas.openCursor(cursor, *layout, container.query(sql, filter.parameters));
    }
    areas.select(cursor);
}

// The custom filter

Table& WizardQuery::conditions()
{
    if (!m_station.areas.find(sTmpAlias2)) {
        const Layout layout({declaredField("campo", "CHAR(60)"), declaredField("operacion", "CHAR(5)"),
                             declaredField("valor", "CHAR(60)"), declaredField("union", "INTEGER(1)")});
        m_station.areas.openCursor(sTmpAlias2, layout, {});
        // addCondition() looks the table up by its alias, so the cursor must be open by now.
        addCondition();
    }
    return m_station.areas.use(sTmpAlias2);
}

void WizardQuery::addCondition()
{
    m_station.areas.use(sTmpAlias2).append({{"campo", ""}, {"operacion", ""}, {"valor", ""}, {"union", 1}});
}

// Prepares without selecting. sQueryCampos names the chosen fields even when the statement itself
// takes all of them.
void WizardQuery::setStatement(const QStringList& fields, const QString& condition)
{
    m_fields = fields;
    sQryTabla = sTabla;
    sQueryCampos = m_catalogue.fieldNames(aCamposQryAvanzado).join(',');
    sQry = fields.isEmpty() ? QString() : statementText(fields, sQryTabla, condition, cMainQry);
}

void WizardQuery::QueryPersonalizado()
{
    const Table* table = m_station.areas.find(sTmpAlias2);
    if (!table)
        return;
    const Rows rows = table->reader().read(Direction::Forward, nullptr, std::numeric_limits<int>::max());
    const QueryCondition condition = customCondition(rows, m_catalogue, m_station.prompter);
    m_filter = condition.filter;
    sQryCondicion = condition.text + notDeleted;
    setStatement(m_catalogue.fieldNames(aCamposQryAvanzado), sQryCondicion);
    // setStatement() builds a text even when there is no condition, so it is emptied here to tell
    // the caller that there is nothing to run.
    if (condition.text.isEmpty())
        sQry.clear();
}

void WizardQuery::runStatement()
{
    select(cMainQry, m_fields, m_filter);
}

void WizardQuery::selectUnfiltered()
{
    m_filter = {};
    // The statement shown has no where part, but selectAgain() reuses this condition when the user
    // changes the columns.
    sQryCondicion = "!DELETED()";
    setStatement(m_catalogue.fieldNames(aCamposQryAvanzado), {});
    runStatement();
}

// m_filter is left alone, so the same conditions apply and only the columns differ.
void WizardQuery::selectAgain(bool allFields)
{
    setStatement(m_catalogue.fieldNames(allFields ? m_catalogue.descriptions() : aCamposQryAvanzado),
                 sQryCondicion);
    runStatement();
}

// The automatic filter

void WizardQuery::startAutomatic(const QStringList& descriptions)
{
    m_automaticFields = m_catalogue.fieldNames(descriptions);
    // A field given twice would otherwise become two columns of the same name in the filter row.
    m_automaticFields.removeDuplicates();
    std::vector<Field> fields;
    for (const QString& name : std::as_const(m_automaticFields))
        fields.push_back(m_station.areas.use(sTabla).layout()[name]);

    Table& cells = m_station.areas.openCursor(sTmpAlias1, Layout(std::move(fields)), {});
    // filterByCells() reads the current row of this table, so the row must exist before the call
    // below.
    cells.append();
    cells.setBuffered(true);
    filterByCells();
}

QStringList WizardQuery::distinctValues(const QString& field)
{
    const QString sql =
        QString("SELECT %1 FROM %2 GROUP BY 1 ORDER BY 1").arg(quotedName(field), cMainCursor);
    // The cursor's alias is made from the field: "ciudad" gives "cCIUDAD". Each field of the
    // filter thus has a list of its own.
    const Table& list = m_station.areas.openCursor('c' + field.toUpper(), sql);
    QStringList values;
    for (const Row& row : list.reader().read(Direction::Forward, nullptr, std::numeric_limits<int>::max()))
        values.append(row.values.front().text());
    return values;
}

void WizardQuery::filterByCells()
{
    const QueryCondition condition = automaticCondition(m_station.areas.use(sTmpAlias1).row());
    m_automaticFilter = condition.filter;
    sFiltro = condition.text;
    // An empty filter row gives an empty condition, not a lone "and": "a = 1" becomes "a = 1 and
    // !deleted()", while an empty text stays empty.
    sCondicion = sFiltro.isEmpty() ? QString() : sFiltro + notDeleted;
    sQueryTabla = statementText(m_automaticFields, sTabla, sCondicion, cMainCursor);
    select(cMainCursor, m_automaticFields, m_automaticFilter);
    sAlias = cMainCursor;
}

void WizardQuery::clearCells()
{
    Table& cells = m_station.areas.use(sTmpAlias1);
    // The row is emptied in place, not replaced, so the grid that shows it only needs a refresh.
    for (const QString& field : std::as_const(m_automaticFields))
        cells.set(field, {});
    filterByCells();
}

void WizardQuery::keepAutomaticResult()
{
    // runStatement() and rowFilter() know only these two members, so the automatic ones are copied
    // over. cMainCursor stays as it is, and the user can return to the filter.
    m_fields = m_automaticFields;
    m_filter = m_automaticFilter;
    runStatement();
}

void WizardQuery::endAutomatic()
{
    m_station.areas.close(sTmpAlias1);
    m_station.areas.close(cMainCursor);
    // filterByCells() had set sAlias to the cursor that has just been closed, so it must name the
    // table again.
    sAlias = chosenAlias();
}

} // namespace dolvex
