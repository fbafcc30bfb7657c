/*
 * Copies tables of the remote database into workbook, text or dBase files. mayExport() turns down
 * incomplete requests and ends by restoring the connection, so exportTables() can use the format
 * and the connection without asking again. Each table is read whole into a writer, checked for a
 * remote error and only then written to disk. What a format could not hold is gathered over the
 * tables and told once at the end.
 */
#include "printing/export.h"

#include "base/text.h"
#include "platform/formats/table_writer.h"
#include "platform/system/files.h"
#include "printing/staging.h"
#include "station/connection.h"
#include "station/folders.h"

#include <QDir>
#include <QScopeGuard>

namespace dolvex {
namespace {

constexpr char crmCaption[] = "Zenthoraw CRM";

void tellConflict(Station& station, const QString& what, const RemoteError& error)
{
    station.prompter.tell(what + '\r' + error.message, {}, Icon::None);
}

// Answers false, so that a check can tell its reason and return in one statement.
bool refuse(Station& station, const QString& reason)
{
    station.prompter.tell(reason, station.run.TITULO_APLICACION);
    return false;
}

/// The server chooses the table's name, so it must neither be a path nor replace one of the files \a taken.
QString fileNameFor(const QString& table, ExportFormat format, const QStringList& taken)
{
    const char* extension = format == ExportFormat::Workbook ? ".xls"
                            : format == ExportFormat::Text   ? ".txt"
                                                             : ".dbf";
    // Table a/b becomes a_b.txt, and a:b later in the same run becomes a_b_2.txt. The comparison
    // ignores letter case, because names that differ in case alone would be one file on a file
    // system that folds case.
    const QString stem = table.trimmed().replace('/', '_').replace('\\', '_').replace(':', '_');
    QString name = stem + extension;
    for (int number = 2; taken.contains(name, Qt::CaseInsensitive); ++number)
        name = stem + '_' + QString::number(number) + extension;
    return name;
}

std::unique_ptr<TableWriter> readAll(RemoteCursor& rows, ExportFormat format, QDate today)
{
    const Layout& layout = *rows.layout();
    auto writer = format == ExportFormat::Workbook ? workbookWriter(layout)
                  : format == ExportFormat::Text   ? textWriter(layout)
                                                   : dbaseWriter(layout, today);
    std::vector<Cell> cells(layout.fields().size());
    // The loop ends when next() gives no further row, and that may be an error as well as the end,
    // so the caller must look at rows.error() before it uses the writer. The same cells are filled
    // again for each row.
    while (rows.next()) {
        for (size_t column = 0; column < cells.size(); ++column)
            cells[column] = rows.cell(column);
        writer->addRow(cells);
    }
    return writer;
}

bool mayExport(Station& station, const ExportRequest& request)
{
    // An absent format stops here, which lets exportTables() dereference it. The connection comes
    // last, so it is tried only when nothing else refuses.
    if (!request.format)
        return refuse(station, "Por favor, primero seleccione el formato del archivo a exportar.");
    if (isBlank(request.folder))
        return refuse(station, "Por favor, primero seleccione el subdirectorio destino.");
    if (holdsContainer(request.folder, "fendro")) {
        return refuse(station, "El subdirectorio que seleccionó contiene archivos con el mismo nombre que "
                               "pertenecen al Sistema, por favor, seleccione un subdirectorio diferente.");
    }
    if (!station.connection.lconconexioninternet) {
        station.prompter.tell(
            "Se ha detectado que no cuenta con Conexión a Internet, en estos momentos no se "
            "puede llevar a cabo el proceso.",
            crmCaption);
        return false;
    }
    if (request.tables.isEmpty())
        return refuse(station, "No hay tablas que exportar. Elija una, o vuelva a abrir este módulo.");
    return connectForExport(station);
}

void tellLosses(Station& station, const QStringList& losses)
{
    constexpr int mostShown = 15;
    if (losses.isEmpty())
        return;
    // With 18 losses, 15 are listed and the last line says that there are 3 more.
    const QString rest =
        losses.size() > mostShown ? QString("\r... y %1 más.").arg(losses.size() - mostShown) : "";
    station.prompter.tell("Este formato no admite toda la información; el formato Texto sí.\r\r"
                              + losses.mid(0, mostShown).join('\r') + rest,
                          crmCaption);
}

} // namespace

bool connectForExport(Station& station)
{
    // The optional holds the error, so an empty one means connected.
    const std::optional<RemoteError> error = restoreConnection(station);
    if (error)
        tellConflict(station, "Conflicto al  conectar a mySQL. Error: ", *error);
    return !error;
}

QStringList remoteTables(Station& station)
{
    const RemoteResult listed =
        remoteExecute(station, "show tables in " + quotedName(station.connection.dbDataBase.trimmed()));
    // A database without tables gives an empty list too; only the failure comes with a message.
    if (listed.error) {
        tellConflict(station,
                     "Conflicto al ejecutar la Solicitud de Tablas en Base de Datos. Error: ", *listed.error);
        return {};
    }
    QStringList names;
    for (const Row& row : listed.rows)
        names.append(row.values.front().text());
    return names;
}

bool acceptsExportFolder(Station& station, const QString& folder, ExportFormat format)
{
    if (folder.isEmpty())
        return refuse(station, "Por favor, seleccione el subdirectorio destino.");
    if (!folderExists(folder))
        return refuse(station,
                      "El directorio no existe, verifique el subdirectorio esté escrito correctamente.");
    // Only dBase files are kept out of the working directory; the other formats may go there.
    // exportTables() does not repeat this check, so it has to be made when the folder is picked.
    if (format == ExportFormat::Dbase && QDir(resolvePath(folder)) == QDir::current()) {
        return refuse(station, "Por favor, especifíque un subdirectorio diferente para exportar tablas en "
                               "formato de dBase III.");
    }
    return true;
}

void exportTables(Station& station, const ExportRequest& request)
{
    // Runs on each way out, a throw from writeFile() included.
    const auto clearNotice = qScopeGuard([&station] { station.prompter.clearNotice(); });
    if (!mayExport(station, request))
        return;

    QStringList files;
    QStringList losses;
    for (const QString& table : request.tables) {
        station.prompter.notice(
            (request.wholeDatabase ? "Exportando registros..." : "Importando / Exportando registros de...")
            + table);
        // Added before the table is read, since the error message and the losses below take the
        // name from the end of this list.
        files.append(fileNameFor(table, *request.format, files));
        RemoteCursor rows =
            station.connection.lconexioncloud->open("select * from " + quotedName(table.trimmed()));
        const auto writer = readAll(rows, *request.format, station.clock.today());
        // After an error finish() is not reached, so a table cut short leaves no file. The files
        // of earlier tables remain, and their losses are still told.
        if (rows.error()) {
            tellConflict(station,
                         "Conflicto EXPORTAR la Tabla:" + (request.wholeDatabase ? files.back() : table)
                             + " Error: ",
                         *rows.error());
            return tellLosses(station, losses);
        }
        writeFile(resolvePath(request.folder, files.back()), writer->finish());
        for (const QString& loss : writer->losses())
            losses.append(files.back() + ", " + loss);
    }
    tellLosses(station, losses);
    station.prompter.tell("La información se ha exportado exitosamente en:" + request.folder, crmCaption);
}

} // namespace dolvex
