/*
 * Exercises the upkeep of the two containers: validating, packing, and running single commands or
 * whole program files. Each test damages or fills the tables, runs the operation and reads the
 * tables again. Commands and programs share the same refusals, but a command is one statement,
 * while a program may hold several and succeeds or fails as a unit.
 */
#include "platform/system/files.h"
#include "station/maintenance.h"
#include "support/station_test.h"

#include <QDir>
#include <QFileInfo>

namespace dolvex {
namespace {

using Maintenance = StationTest;

TEST_F(Maintenance, ValidationFindsADamagedTagAndPackingMendsIt)
{
    // Rewriting the stored definition leaves the index filled by turno while it claims to be on
    // nturno. The row is needed, as an empty index would have nothing to contradict.
    station.fendro().runScript(R"(
        INSERT INTO turnos (nturno, turno) VALUES (1, 'Matutino');
        PRAGMA writable_schema = ON;
        UPDATE sqlite_schema SET sql = replace(sql, '(turno)', '(nturno)') WHERE name = 'turnos.turno')");
    // The altered definition is read when the container is next opened.
    station.areas.closeAll();
    EXPECT_TRUE(validationReport(station).contains("turnos.turno"));
    packContainer(station);
    EXPECT_TRUE(validationReport(station).contains("son válidos"));
}

TEST_F(Maintenance, PackingGivesRoomBackAndKeepsRecordNumbers)
{
    Container& fendro = station.fendro();
    fendro.insert("cot1", {{"notas", QString(3'000'000, 'x')}});
    fendro.insert("cot1", {{"numcot1", 9}});
    // Deleting frees pages inside the file but does not shrink it by itself.
    fendro.execute("DELETE FROM cot1 WHERE recno = 1");
    // Moves the write-ahead log into the main file, so that the size measured below covers all the
    // data.
    fendro.runScript("PRAGMA wal_checkpoint(TRUNCATE)");
    packContainer(station);
    EXPECT_LT(QFileInfo(fendro.path()).size(), 1'000'000);
    // The remaining row was the second, and packing must not renumber it to 1.
    EXPECT_EQ(fendro.scalar("SELECT recno FROM cot1"), 2);
}

TEST_F(Maintenance, ACommandIsOneStatementOnEitherContainer)
{
    // Neither the semicolon inside the quotes nor the closing comment counts as a second
    // statement.
    EXPECT_EQ(runCommand(station, "INSERT INTO turnos (turno) VALUES ('a;b'), ('c'); -- dos").changedRows, 2);
    // The two tables lie in different containers, yet need no prefix.
    EXPECT_EQ(runCommand(station, "SELECT turno FROM turnos, repos1 LIMIT 1").rows.at(0)["turno"], "a;b");
    EXPECT_FAILS(runCommand(station, "DELETE FROM turnos; SELECT 1"), ErrorNumber::InvalidStatement);
    runCommand(station, "BEGIN EXCLUSIVE");
    // Two deleted rows prove two things: the refused command above deleted nothing, and the
    // exclusive transaction was not left open to block this connection.
    EXPECT_EQ(station.fendro().execute("DELETE FROM turnos"), 2);
}

/// A copy of `fendro` carries the password cache and the stored database account.
TEST_F(Maintenance, NeitherACommandNorAProgramWritesAFileOutsideTheTwoContainers)
{
    const QDir folder(station.installation.home);
    const QString copy = folder.filePath("copia.DBC");
    const QString program = folder.filePath("copia.prg");
    // Each statement is paired with the name the message gives it; lower case and a named
    // container still come out as VACUUM INTO.
    const std::pair<QString, QString> refused[] = {
        {"VACUUM INTO '" + copy + "'", "VACUUM INTO"},
        {"vacuum auxiliar into '" + copy + "'", "VACUUM INTO"},
        {"ATTACH '" + copy + "' AS copia", "ATTACH"},
        {"DETACH auxiliar", "DETACH"},
        {"PRAGMA temp_store_directory = '" + folder.path() + "'", "PRAGMA temp_store_directory"},
    };
    for (const auto& [sql, named] : refused) {
        const QString message = "no se ejecutó " + named + ".";
        EXPECT_FAILS(runCommand(station, sql), ErrorNumber::InvalidStatement, message) << sql.toStdString();
        // The valid insertion comes first, so the count of 0 at the end shows that it was undone
        // each time.
        writeFile(program, "INSERT INTO turnos (turno) VALUES ('Noche');\n" + sql.toUtf8() + ';');
        EXPECT_FAILS(runProgram(station, program), ErrorNumber::InvalidStatement) << sql.toStdString();
        EXPECT_FALSE(QFile::exists(copy)) << sql.toStdString();
    }
    EXPECT_EQ(station.fendro().scalar("SELECT count(*) FROM turnos"), 0);
    // Fails if one of the attempts did detach `auxiliar`.
    EXPECT_EQ(runCommand(station, "SELECT count(*) AS n FROM auxiliar.repos1").rows.size(), 1);
}

TEST_F(Maintenance, AProgramRunsWholeOrNotAtAll)
{
    const QString path = station.installation.home + "/ajuste.prg";
    const QByteArray insertion = "INSERT INTO turnos (turno) VALUES ('Noche');";
    // A COMMIT inside the program must not save the insertion before the error. The final count of
    // 2 comes from the last run alone.
    for (const char* rest : {"SELECT nada FROM turnos", "COMMIT; SELECT nada FROM turnos"}) {
        writeFile(path, insertion + rest);
        EXPECT_THROW(runProgram(station, path), RuntimeError);
    }
    writeFile(path, insertion + insertion);
    runProgram(station, path);
    EXPECT_EQ(station.fendro().scalar("SELECT count(*) FROM turnos"), 2);
}

TEST_F(Maintenance, APickedProgramIsTheOneOfItsNameOnTheSearchPath)
{
    const QTemporaryDir elsewhere;
    writeFile(station.installation.home + "/ajuste.prg", "SELECT 1");
    writeFile(elsewhere.filePath("ajuste.prg"), "SELECT 2");
    station.searchPath.folders = {station.installation.home};
    // Only the name of the picked file counts, whatever its case: the search path leads to the
    // station's own copy, although the picked folder has one too.
    EXPECT_EQ(QFileInfo(programNamedAfter(station, elsewhere.filePath("AJUSTE.PRG"))).absolutePath(),
              QFileInfo(station.installation.home).absoluteFilePath());
    EXPECT_FAILS(programNamedAfter(station, elsewhere.filePath("otro.prg")), ErrorNumber::FileMissing);
}

} // namespace
} // namespace dolvex
