/*
 * Checks how an installation is made, loaded, repaired and described to the operator. Some tests
 * run the real program as a child process and judge it by its exit code and output; the others
 * work in process on an installed station. The last one reads every table of both containers, so a
 * new table or field is covered without a change here.
 */
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "support/station_test.h"

#include <QProcess>

#include <sqlite3.h>

namespace dolvex {
namespace {

std::pair<int, QString> runInstaller(const QString& home)
{
    // The child inherits this process's environment, which is how it learns where to install.
    qputenv("DOLVEX_HOME", home.toUtf8());
    QProcess program;
    // Errors and normal output arrive as one text, so a caller can search both at once.
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(DOLVEX_PROGRAM, {"--install"});
    program.waitForFinished();
    return {program.exitCode(), program.readAll()};
}

TEST(Install, MakesAPrivateInstallationWithItsOwnKeys)
{
    const QTemporaryDir folder;
    // The blank in the folder's name checks that the path survives unsplit.
    const QString home = folder.filePath("caja 1");
    // Nothing is installed yet, and the error has to name the command that remedies it.
    EXPECT_FAILS(Installation::load(home), ErrorNumber::FileMissing, "dolvex --install");

    const auto [status, output] = runInstaller(home);
    ASSERT_EQ(status, 0) << qPrintable(output);
    const Installation installed = Installation::load(home);
    // The settings file holds the scrambling keys, so neither the group nor others may read it.
    EXPECT_FALSE(QFile::permissions(installed.settingsFile()) & (QFile::ReadGroup | QFile::ReadOther));
    EXPECT_TRUE(folderExists(home + "/REPORTES"));
    // A second installation must get another key, and the installer must not print the key it
    // made.
    EXPECT_NE(installed.keys.crypt, FreshInstallation().load().keys.crypt);
    EXPECT_FALSE(output.contains(installed.keys.crypt));

    // A folder cannot be made below a regular file, so this path fails whatever rights the user
    // running the test has.
    const auto [failure, complaint] = runInstaller(installed.settingsFile() + "/below");
    EXPECT_EQ(failure, 1);
    EXPECT_TRUE(complaint.contains("No se puede crear la carpeta")) << qPrintable(complaint);
}

/// Without a screen there is no station to open, and Qt's own complaint would suggest reinstalling it.
TEST(CommandLine, SaysInSpanishWhatIsWrong)
{
    const QTemporaryDir home;
    QProcessEnvironment withoutScreen = QProcessEnvironment::systemEnvironment();
    // With these variables gone the result does not depend on the desktop from which the tests are
    // run.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        withoutScreen.remove(name);
    withoutScreen.insert("DOLVEX_HOME", home.path());
    // The exit code tells the cases apart: 1 for a missing screen, 2 for an unknown option, and 0
    // for the help, which needs no screen.
    const std::tuple<QStringList, int, const char*> cases[] = {
        {{}, 1, "Dolvex necesita una pantalla"},
        {{"--instalar"}, 2, "Opción desconocida: --instalar"},
        {{"--help"}, 0, "--help      muestra esta ayuda"},
    };
    for (const auto& [arguments, status, says] : cases) {
        QProcess program;
        program.setProcessEnvironment(withoutScreen);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(DOLVEX_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForFinished());
        const QString output = program.readAll();
        // Qt aborts the process when it finds no screen. A normal exit shows that the program
        // noticed first; the exit code means something only then.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << says;
        EXPECT_EQ(program.exitCode(), status) << says;
        EXPECT_TRUE(output.contains(says)) << qPrintable(output);
        EXPECT_FALSE(output.contains("Reinstalling")) << qPrintable(output);
    }
}

using Installed = StationTest;

TEST_F(Installed, InstallingAgainMakesOnlyWhatIsMissing)
{
    station.fendro().insert("cot1", {{"numcot1", 5}});
    // The containers must be closed before one of their files is removed.
    station.areas.closeAll();
    const QString catalogue = station.folders.DATA_FULLPATH + "/auxiliar.DBC";
    ASSERT_TRUE(QFile::remove(catalogue));

    // `install` returns the paths it made: just the removed catalogue. The keys and sale 5 must
    // survive, since new keys could not read what the old ones scrambled.
    EXPECT_THAT(Installation::install(station.installation.home), ElementsAre(catalogue));
    EXPECT_EQ(home.load().keys.crypt, station.installation.keys.crypt);
    EXPECT_EQ(station.areas.use("cot1").get("numcot1"), 5);
    // The new catalogue comes with its rows, not merely with empty tables.
    EXPECT_FALSE(station.areas.use("repos1").eof());
}

TEST_F(Installed, ItsSettingsReachTheStationAndADamagedKeyIsRefused)
{
    IniFile file(station.installation.settingsFile());
    file.setValue("crm", "host", "crm.example:8080");
    file.save();
    EXPECT_EQ(Station(home.load(), prompter, clock).settings.cfg_host, "crm.example:8080");

    // A key of the wrong form is refused on loading, with the settings file named, before anything
    // is scrambled with it.
    file.setValue("claves", "crypt", "CORTA");
    file.save();
    EXPECT_FAILS(home.load(), ErrorNumber::FileDamaged, "instalacion.ini");
}

/// A slip in a schema would not fail anywhere else: it would sort "10" before "9", or skip rows.
TEST_F(Installed, TheSchemasKeepTheirConventions)
{
    for (const char* name : {"fendro", "auxiliar"}) {
        Container& container = station.areas.container(name);
        for (const Row& row : container.query("SELECT name FROM sqlite_schema WHERE type = 'table'")) {
            const TableDefinition table = TableDefinition::read(container, row["name"].text());
            for (const Field& field : table.layout->fields()) {
                SCOPED_TRACE(qPrintable(table.name + '.' + field.name));
                const char* collation = nullptr;
                sqlite3_table_column_metadata(container.handle(), "main", qPrintable(table.name),
                                              qPrintable(field.name), nullptr, &collation, nullptr, nullptr,
                                              nullptr);
                EXPECT_NE(field.type, FieldType::Any);
                // Numbers must compare as DECIMAL and everything else byte by byte. SQLite reports
                // the collation it really uses, whatever the field's type says.
                EXPECT_STREQ(collation, field.type == FieldType::Number ? "DECIMAL" : "BINARY");
                // A field that may be null must not be part of a tag.
                for (const Tag& tag : table.tags)
                    EXPECT_FALSE(field.nullable && tag.fields.contains(field.name));
            }
            container.insert(table.name, {}); // every field has a default
        }
    }
}

} // namespace
} // namespace dolvex
