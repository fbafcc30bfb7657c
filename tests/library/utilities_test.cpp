/*
 * Checks small helpers one by one: names and fonts taken apart, dates and times written, numbers
 * packed into bytes, drives listed, temporary names drawn and folders renamed. Most of it compares
 * results with a table of expected values, and the last two tests work in a temporary folder of
 * their own.
 */
#include "library/date_utilities.h"
#include "library/file_utilities.h"
#include "library/machine.h"
#include "library/packing.h"
#include "platform/system/files.h"
#include "support/testing.h"

#include <QDir>
#include <QTemporaryDir>

namespace dolvex {
namespace {

QDateTime at(int hour, int minute, int second = 0)
{
    return {QDate(2024, 2, 9), QTime(hour, minute, second)};
}

TEST(Utilities, TakeNamesApart)
{
    const std::pair<QString, const char*> cases[] = {
        {NombreArchivo("C:\\datos\\venta3.frx"), "venta3.frx"},
        {NombreArchivo("/datos/venta3"), "venta3"},
        {NombreArchivo("  "), ""},
        {GetExt("a.b.frx"), "frx"},
        {GetExt("venta3"), "venta3"},
        {GetFontName("Arial,10,B"), "Arial"},
        {GetFontType("Arial,10,B"), "B"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
    // A size of 8.9 is cut to 8, an empty font gives 10, and a font without a size gives 0.
    EXPECT_THAT((std::vector{GetFontSize("Arial,8.9,B"), GetFontSize(""), GetFontSize("Arial")}),
                ElementsAre(8, 10, 0));
}

TEST(Utilities, WriteDatesAndTimes)
{
    EXPECT_EQ(EOM(QDate(2024, 2, 10)), QDate(2024, 2, 29));
    // The real distance is 44 minutes and 1 second, yet the answer is 45.
    EXPECT_EQ(SumaHoras(at(9, 15, 59), at(10, 0)), 45);
    // In cmpdt the last argument picks the operation: 2 subtracts the first time from the second,
    // with the sign in front, and 1 adds them. 20:40:00 plus 10:30:07 gives 31:10:7, neither
    // wrapped at 24 hours nor padded with zeros.
    const std::pair<QString, const char*> cases[] = {
        {FechaLetra(QDate(2024, 2, 9)), "9 de febrero de 2024"},
        {gettime(at(0, 30)), "12:30:00 AM"},
        {convierteformato(at(15, 4, 5)), "15:04:05"},
        {cmpdt(at(10, 0), at(11, 5), 2), "1:5:0"},
        {cmpdt(at(11, 5), at(10, 0), 2), "-1:5:0"},
        {cmpdt(at(20, 40), at(10, 30, 7), 1), "31:10:7"},
    };
    for (const auto& [found, expected] : cases)
        EXPECT_EQ(found, expected);
}

TEST(Utilities, PackNumbersLeastSignificantByteFirst)
{
    EXPECT_EQ(Dwrd2Str(0x04030201), "\x01\x02\x03\x04");
    // Four bytes of 0xFF read back as a signed number, hence -1, whereas Str2Wrd below stays
    // unsigned and ignores the extra byte.
    EXPECT_EQ(Str2Dwrd(Dwrd2Str(4'294'967'295)), -1);
    EXPECT_EQ(Str2Dwrd("\x01"), 1);
    EXPECT_EQ(Str2Wrd(Wrd2Str(65'534) + "x"), 65'534);
    EXPECT_THAT((QStringList{dec2hex(0), dec2hex(500), dec2hex(255, 4), hexdigit(11)}),
                ElementsAre("00", "01F4", "00FF", "B"));
}

TEST(Utilities, KnowTheDrives)
{
    QStringList roots;
    ASSERT_GT(GetDriveStrings(roots), 0);
    EXPECT_THAT(roots, testing::Contains("/"));
    EXPECT_EQ(cDriveType("/no/such/drive"), "INVALID_DRIVE");
    EXPECT_EQ(cDriveType("/dev/shm"), "DRIVE_RAMDISK");
}

TEST(Utilities, ATemporaryNameAvoidsTheTablesOnThePath)
{
    const QTemporaryDir folder;
    const auto draw = [&] {
        // A new generator with the same seed repeats its draws, so the second name can differ only
        // because the first is now taken by a table.
        Random same(3);
        return TmpArc({{folder.path()}}, same);
    };
    const QString first = draw();
    writeFile(folder.filePath(first.toLower() + ".dbf"), "");
    EXPECT_NE(draw(), first);
}

TEST(Utilities, RenameDirSaysWhyItDidNotMove)
{
    const QTemporaryDir folder;
    makeFolder(folder.filePath("uno"));
    makeFolder(folder.filePath("dos/lleno"));
    Guard guard;
    int reported = 0;
    guard.setHandler([&](const RuntimeError&, int) {
        ++reported;
        return Continuation::Continue;
    });

    // The order matters: the last case really moves "uno", which the case before it still needs.
    // "dos" can't be replaced because it holds a folder.
    const std::tuple<QString, QString, int> cases[] = {
        {"", "", -1},
        {"nada", "", -2},
        {folder.filePath("nada"), "x", -3},
        {QDir::currentPath(), "/no/such/place", -4},
        {folder.filePath("uno"), folder.filePath("dos"), -5},
        {folder.filePath("UNO"), folder.filePath("tres"), 1},
    };
    for (const auto& [source, target, answer] : cases)
        EXPECT_EQ(RenameDir(source, target, guard), answer);
    // Just one of the six cases reaches the guard's handler; the others are told by their number
    // alone.
    EXPECT_EQ(reported, 1);
    EXPECT_THAT(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), ElementsAre("dos", "tres"));
}

} // namespace
} // namespace dolvex
