/*
 * Runs exportTables() against a database server and checks the workbook, text and dBase files it
 * leaves in a temporary folder. Tests create their tables through crm, export them through station
 * and read the files back with a Python script in its own process. Expected messages are given to
 * prompter before the call that shows them.
 */
#include "platform/system/files.h"
#include "printing/export.h"
#include "support/database.h"
#include "support/shop.h"
#include "support/station_test.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

namespace dolvex {
namespace {

using enum ExportFormat;

class Export : public StationTest {
protected:
    Export() { connectToShop(station, crm); }

    void succeeds(ExportFormat format, const QStringList& tables)
    {
        prompter.expect("exportado exitosamente en:" + folder.path());
        exportTables(station, {format, folder.path(), tables});
    }

    /// The rows of a file as an independent reader sees them, their values parted by bars.
    QStringList readBack(const QString& file)
    {
        QProcess reader;
        reader.start("/usr/bin/python3", {DOLVEX_EXPORT_READER, folder.filePath(file)});
        reader.waitForFinished();
        // Without this check a file the script cannot read would look like one without rows.
        EXPECT_EQ(reader.readAllStandardError(), "");
        QStringList rows;
        // Null and empty values both become empty text here, so a row of eight nulls reads as
        // seven bars.
        for (const QJsonValue row : QJsonDocument::fromJson(reader.readAllStandardOutput()).array())
            rows.append(row.toVariant().toStringList().join('|'));
        return rows;
    }

    // Hidden files are listed because an exported name can begin with a dot.
    QStringList files() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden); }

    crm::WebCrm crm{databaseServer()};
    QTemporaryDir folder{QDir::tempPath() + "/Respaldo-XXXXXX"};
};

TEST_F(Export, OtherProgramsReadBackTheServersRows)
{
    // The first two names share their first ten letters, the longest name dBase allows, so the
    // second must be renamed to DESCRIPC_2 to stay distinct. The ñ of año becomes N there.
    crm.run("CREATE TABLE muestra (descripcion_1 VARCHAR(40), descripcion_2 TEXT, importe DECIMAL(12,2), "
            "año BIGINT, dia DATE, momento DATETIME, activo BIT, foto BLOB) CHARSET utf8mb4");
    // 9007199254740993 is 2^53 + 1, which a double would round to ...992. Text 007 must keep its
    // zeros, the zero date comes back blank, and 1899 lies before the 1900 date system of Excel.
    crm.run("INSERT INTO muestra VALUES (?, ?, -1234.56, 9007199254740993, '2024-02-29', "
            "'2024-02-29 15:04:05', 1, x'00ff'), (NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL), "
            "('007', '', 0.05, -3, '0000-00-00', '1899-01-02 03:04:05', 0, '')",
            {"Peña, \"Ñandú\" €", "dos\r\nlíneas"});
    const QStringList rows{
        "Peña, \"Ñandú\" €|dos\r\nlíneas|-1234.56|9007199254740993|2024-02-29|2024-02-29 15:04:05|1|00ff",
        "|||||||", "007||0.05|-3||1899-01-02 03:04:05|0|"};

    for (const ExportFormat format : {Workbook, Text, Dbase})
        succeeds(format, {"muestra"});
    // The text file has no heading row; the other two begin with one.
    EXPECT_EQ(readBack("muestra.txt"), rows);
    EXPECT_EQ(readBack("muestra.xls"),
              QStringList{"descripcion_1|descripcion_2|importe|año|dia|momento|activo|foto"} + rows);
    EXPECT_EQ(readBack("muestra.dbf"),
              QStringList{"DESCRIPCIO|DESCRIPC_2|IMPORTE|ANO|DIA|MOMENTO|ACTIVO|FOTO"} + rows);
}

TEST_F(Export, RowsBeyondOneSheetGoOnFurtherSheets)
{
    constexpr int count = 40'000;
    // seq_1_to_40000 is a sequence table that MariaDB supplies by name, with the numbers in its
    // column seq.
    crm.run("CREATE TABLE larga SELECT seq AS n, concat('fila ', seq) AS texto FROM seq_1_to_40000");
    QStringList rows{"n|texto"};
    for (int row = 1; row <= count; ++row)
        rows.append(QString("%1|fila %1").arg(row));
    succeeds(Workbook, {"larga"});
    // The heading is expected once, not again on further sheets. Comparing inside EXPECT_TRUE
    // keeps a failure from printing both lists of 40,001 rows.
    EXPECT_TRUE(readBack("larga.xls") == rows);
}

TEST_F(Export, WhatAFormatCannotHoldIsReported)
{
    crm.run("CREATE TABLE notas (larga TEXT, ajena TEXT) CHARSET utf8mb4");
    crm.run("INSERT INTO notas VALUES (repeat('ñ', 2000), ?)", {"té 茶😀"});
    // The limit counts characters, not UTF-8 bytes, of which ñ takes two. Each character the
    // format lacks becomes one question mark, even the emoji, which is two units in a QString; é
    // is kept.
    for (const auto& [format, file, kept] :
         {std::tuple(Workbook, "notas.xls", 255), {Dbase, "notas.dbf", 254}}) {
        prompter.expect(
            QString("%1, larga: se recortaron textos demasiado largos\r%1, ajena: hay caracteres").arg(file));
        succeeds(format, {"notas"});
        EXPECT_EQ(readBack(file).value(1), QString("ñ").repeated(kept) + "|té ??");
    }
    // Text holds both values whole, so just the message of success is expected. Its first row is
    // data, hence value(0).
    succeeds(Text, {"notas"});
    EXPECT_EQ(readBack("notas.txt").value(0), QString("ñ").repeated(2000) + "|té 茶😀");
}

TEST_F(Export, ATablesNameStaysInsideTheFolderAndReplacesNoOther)
{
    // A doubled backtick stands for one inside a quoted name. Both slashes become underscores, so
    // the two tables want the same file name and the second gets _2.
    for (const QString name : {"../a``b", "..\\a``b"})
        crm.run("CREATE TABLE `" + name + "` (n INT)");
    succeeds(Text, remoteTables(station).filter("a`b"));
    EXPECT_THAT(files(), testing::UnorderedElementsAre(".._a`b.txt", ".._a`b_2.txt"));
}

TEST_F(Export, AFailedTableStopsTheExportAndLeavesItsOlderFile)
{
    writeFile(folder.filePath("perdida.txt"), "anterior");
    prompter.expect("Conflicto EXPORTAR la Tabla:perdida.txt Error: \r");
    // The tables are exported in the order given: clientes is written, perdida fails, and
    // productos after it is not begun.
    exportTables(station, {Text, folder.path(), {"clientes", "perdida", "productos"}});
    EXPECT_THAT(files(), ElementsAre("clientes.txt", "perdida.txt"));
    EXPECT_EQ(readFile(folder.filePath("perdida.txt")), "anterior");

    // A folder that does not exist raises an error instead of a message.
    EXPECT_FAILS(exportTables(station, {Text, folder.filePath("nada"), {"clientes"}}),
                 ErrorNumber::FileAccessFailed);
}

TEST_F(Export, RefusesWhatCannotBeDone)
{
    // The obstacles add up from call to call. The server is still unplugged when the internet flag
    // is cleared, so the last message shows that the flag is looked at before connecting.
    const auto refused = [this](const char* reason, const QString& destination) {
        prompter.expect(reason);
        exportTables(station, {Workbook, destination, {"clientes"}});
    };
    refused("primero seleccione el subdirectorio", " ");
    refused("pertenecen al Sistema", station.installation.dataFolder());
    crm.unplug();
    refused("Conflicto al  conectar a mySQL. Error: \r", folder.path());
    station.connection.lconconexioninternet = false;
    refused("no cuenta con Conexión a Internet", folder.path());
    EXPECT_THAT(files(), IsEmpty());

    EXPECT_TRUE(acceptsExportFolder(station, QDir::currentPath(), Workbook));
    prompter.expect("formato de dBase III");
    // The trailing slash names the same folder as the line above, which accepts a workbook there
    // but must refuse dBase files.
    EXPECT_FALSE(acceptsExportFolder(station, QDir::currentPath() + '/', Dbase));
}

} // namespace
} // namespace dolvex
