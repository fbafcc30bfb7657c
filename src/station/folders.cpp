#include "station/folders.h"

#include "base/text.h"
#include "platform/system/files.h"

#include <QDir>
#include <QStorageInfo>

namespace dolvex {
namespace {

constexpr char foldersFile[] = "DATA.MEM";
/// For what all the installations of a machine share.
constexpr char sharedFolder[] = "/usr/local/share/dolvex";

} // namespace

void restoreFolders(Station& station)
{
    restoreMemoryFile(resolvePath(station.installation.home, foldersFile), station.folders.memoryVariables());
}

void saveFolders(Station& station)
{
    for (const QString& folder : {station.folders.DATA_LOCALPATH, station.installation.home})
        saveMemoryFile(resolvePath(folder, foldersFile), station.folders.memoryVariables());
}

void SetPath(Station& station)
{
    const QString& home = station.installation.home;
    QDir::setCurrent(home);

    // Stations that share a server's drive share the reports at its root too.
    const QString drive = QStorageInfo(resolvePath(station.folders.data_remotepath)).rootPath();
    QStringList& folders = station.searchPath.folders;
    folders = {resolvePath(drive.isEmpty() ? home : drive, "reportes"), station.folders.DATA_FULLPATH, home};
    for (const char* name : {"PROGS", "FORMAS", "MENUS", "REPORTES", "GRAFICOS", "CLASES", "INCLUDE"})
        folders.append(resolvePath(home, name));
    folders.append(sharedFolder);
}

bool holdsContainer(const QString& folder, const QString& name)
{
    return !isBlank(folder) && fileExists(resolvePath(folder, name + ".DBC"));
}

} // namespace dolvex
