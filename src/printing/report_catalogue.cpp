/*
 * Checks, deletes and summarises what the report catalogue offers. mayOpenReport() looks at the
 * name, the user's level and the file, in that order, and stops at the first that fails.
 * deleteReport() takes away the files and then the row. summariseSales() groups sales by month and
 * leaves the result as the selected cursor.
 */
#include "printing/report_catalogue.h"

#include "base/dates.h"
#include "platform/system/files.h"
#include "printing/report_files.h"

#include <QFileInfo>

namespace dolvex {
namespace {

void removeFrom(const QString& folder, const QString& name)
{
    // Canonical paths resolve links and dots, and the closing slash keeps a folder reportes from
    // matching reportes2. A missing file is passed over.
    const QFileInfo file(resolvePath(folder, name));
    if (!file.isFile()
        || !(file.canonicalPath() + '/').startsWith(QFileInfo(folder).canonicalFilePath() + '/'))
        return;
    if (!QFile::remove(file.filePath()))
        throw RuntimeError(ErrorNumber::FileAccessFailed,
                           QString("No se puede eliminar %1.").arg(file.filePath()));
}

} // namespace

bool mayOpenReport(Station& station, const Row& report)
{
    const QString name = report["reporte"].text().trimmed();
    if (name.isEmpty())
        return false;
    // Level 0 is open to everyone. Otherwise a higher user number means less access: with 3 on the
    // row, a user of level 3 passes and one of level 4 is refused.
    if (const qint64 level = report["atributo"].integer();
        level != 0 && station.user.sys_nivusuario > level) {
        station.prompter.tell(
            "Acceso denegado. Para mayor información, consulte con el administrador del sistema.",
            "Control de Acceso", Icon::Information);
        return false;
    }
    if (!findReport(station, name)) {
        station.prompter.tell(
            "Por favor, revise que el reporte seleccionado se encuentre en la ruta de acceso.",
            "Reporte no Encontrado");
        return false;
    }
    return true;
}

void deleteReport(Station& station, Table& catalogue)
{
    const QString name = catalogue.get("reporte").text().trimmed();
    // The files go first: if one cannot be deleted, the throw leaves the row in the catalogue and
    // the deletion can be repeated.
    for (const char* extension : {reportExtension, ".frt"})
        removeFrom(station.installation.reportsFolder(), name + extension);
    catalogue.remove();
    catalogue.commit();
}

void summariseSales(Station& station, QDate from, QDate to)
{
    station.prompter.notice("Procesando el reporte...");
    Rows months = station.fendro().query(R"(
        SELECT min(fcot1), count(*), decimal_sum(subtotal), decimal_sum(iva), decimal_sum(total),
               decimal_sum(costos), decimal_sum(utilbruta), decimal_sum(comision), decimal_sum(utilidad)
        FROM cot1
        WHERE (trim(factura) <> '' OR trim(remision) <> '') AND NOT (pedcancel OR faccancel OR remcancel)
              AND fcot1 <> '' AND fcot1 BETWEEN ? AND ?
        GROUP BY substr(fcot1, 1, 7) ORDER BY 1)",
                                         {from, to});
    // The year is padded to ten places, then come a hyphen and three letters: 14 characters, the
    // width of PERIODO.
    for (Row& month : months) {
        const QDate day = month.values.front().date();
        month.values.front() =
            QString("%1-%2").arg(day.year(), 10).arg(monthNames()[day.month() - 1].left(3).toUpper());
    }

    // The fields must keep the order of the query's columns, since the rows carry their values by
    // position.
    std::vector<Field> fields{{"PERIODO", FieldType::Character, 14}, {"OPERACIONES", FieldType::Integer, 10}};
    for (const char* sum : {"SUBTOTAL", "IVA", "TOTAL", "COSTOS", "UTILBRUTA", "COMISION", "UTILIDAD"})
        fields.push_back({sum, FieldType::Number, 14, 2});
    station.areas.openCursor(summaryCursor, Layout(fields), months);
    station.areas.use("empresas");
    station.areas.select(summaryCursor);
}

} // namespace dolvex
