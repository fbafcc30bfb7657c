/*
 * Checks file access on a disk that tells upper from lower case, for names that come without
 * regard to it. Further tests cover writing when room runs out, editing an INI file, and saving
 * and restoring variables through a memory file. The fixtures give each test an empty temporary
 * folder.
 */
#include "platform/system/files.h"
#include "platform/system/ini_file.h"
#include "platform/system/memory_file.h"
#include "platform/system/search_path.h"
#include "support/testing.h"

#include <QTemporaryDir>

#include <csignal>
#include <sys/resource.h>

namespace dolvex {
namespace {

class Files : public testing::Test {
protected:
    QString path(const QString& name) const { return m_folder.filePath(name); }

private:
    QTemporaryDir m_folder;
};

TEST_F(Files, AreFoundWithoutRegardToCaseOrSeparator)
{
    makeFolder(path("Uno/Reportes"));
    makeFolder(path("dos"));
    // This must land in the existing folder Uno/Reportes, not in a file with backslashes in its
    // name.
    writeFile(path("uno\\REPORTES\\Venta3.frx"), "first");
    writeFile(path("dos/venta3.frx"), "second");

    const SearchPath search{{path("nowhere"), path("UNO\\reportes\\"), path("dos")}};
    // The missing folder is skipped, the first match wins over "dos", and the path returned is
    // spelled as on disk.
    EXPECT_EQ(search.find("VENTA3.FRX"), path("Uno/Reportes/Venta3.frx"));
    EXPECT_FALSE(search.find("venta4.frx"));
    // The last part doesn't exist yet, so it keeps the spelling given.
    EXPECT_EQ(resolvePath(path("UNO/nuevo.TXT")), path("Uno/nuevo.TXT"));
}

TEST_F(Files, AWriteThatRunsOutOfRoomLeavesTheOlderFileWhole)
{
    writeFile(path("Dolvex.mem"), "older");

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{100, usual.rlim_max};
    // Going over the size limit raises this signal, which would end the process; ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const auto outcome = fails([&] { writeFile(path("Dolvex.mem"), QByteArray(500, 'x')); },
                               ErrorNumber::FileAccessFailed, "Dolvex.mem");
    // Restored before anything is reported, because the limit applies to the test's own output
    // files as well.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_TRUE(outcome);
    EXPECT_EQ(readFile(path("Dolvex.mem")), "older");
}

TEST_F(Files, AnIniFileKeepsWhatItDoesNotChange)
{
    writeFile(path("a.ini"), "; nota\r\n[Uno]\r\nCatálogo de Clientes = 1,2\r\n\r\n[Dos]\r\nk=a=b\r\n");
    IniFile file(path("a.ini"));
    EXPECT_EQ(file.value("UNO", "catálogo de clientes"), "1,2");
    // Split at the first equals sign only.
    EXPECT_EQ(file.value("Dos", "k"), "a=b");
    EXPECT_EQ(file.value("Uno", "k"), "");

    // The equals sign in the key and the line break in the value become spaces, so neither can
    // form another key or section.
    file.setValue("uno", "x=y", "3\n[Dos]");
    file.setValue("Dos", "K", "c");
    file.setValue("Tres", "z", "");
    file.save();
    EXPECT_EQ(readFile(path("a.ini")),
              "; nota\n[Uno]\nCatálogo de Clientes = 1,2\nx y=3 [Dos]\n\n[Dos]\nK=c\n[Tres]\nz=\n");
}

class MemoryFile : public Files {
protected:
    bool flag = false;
    qint64 number = 2;
    QString text = "usual";
    std::optional<Value> foreign;
    // Holds pointers, so restoring writes straight into the fields above.
    const MemoryVariables variables{
        {"cfg_flag", &flag}, {"cfg_number", &number}, {"cfg_text", &text}, {"CFG_Foreign", &foreign}};
};

TEST_F(MemoryFile, RestoresWhatItHoldsOverTheRest)
{
    EXPECT_FALSE(restoreMemoryFile(path("m"), variables));

    std::tie(flag, number, text) = std::tuple(true, 99'999'999'999'999, "Peña");
    saveMemoryFile(path("m"), variables);
    std::tie(flag, number, text) = std::tuple(false, 0, "");
    EXPECT_TRUE(restoreMemoryFile(path("m"), variables));
    EXPECT_EQ(std::tie(flag, number, text), std::tuple(true, 99'999'999'999'999, "Peña"));
    EXPECT_FALSE(foreign);

    // A name matches in any case, an unknown one is ignored, and a variable that isn't in the file
    // keeps its value.
    writeFile(path("m"), R"({"cfg_foreign": false, "cfg_unknown": 1})");
    restoreMemoryFile(path("m"), variables);
    EXPECT_EQ(foreign, std::optional<Value>(false));
    EXPECT_EQ(text, "Peña");
}

TEST_F(MemoryFile, ADamagedOneIsNamedAndChangesNothing)
{
    for (const QByteArray content :
         {"", "[1]", R"({"cfg_flag": true)", R"({"cfg_flag": true, "cfg_number": "7"})"}) {
        writeFile(path("Dolvex.mem"), content);
        EXPECT_FAILS(restoreMemoryFile(path("Dolvex.mem"), variables), ErrorNumber::FileDamaged,
                     "Dolvex.mem");
        // In the last content the flag is valid and the number is not, so everything must be
        // checked before anything is stored.
        EXPECT_FALSE(flag);
    }
}

} // namespace
} // namespace dolvex
