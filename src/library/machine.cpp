#include "library/machine.h"

#include "platform/system/drives.h"
#include "platform/system/host.h"

namespace dolvex {

int nDriveType(const QString& tcroot)
{
    return static_cast<int>(driveType(tcroot));
}

QString cDriveType(const QString& tcroot)
{
    constexpr const char* names[] = {"CANNOT_DETERMINE", "INVALID_DRIVE", "DRIVE_REMOVABLE", "DRIVE_FIXED",
                                     "DRIVE_REMOTE",     "DRIVE_CDROM",   "DRIVE_RAMDISK"};
    return names[nDriveType(tcroot)];
}

int GetDriveStrings(QStringList& adrivestrings)
{
    adrivestrings = driveRoots();
    return static_cast<int>(adrivestrings.size());
}

int IsTerminalService()
{
    return isRemoteDesktop() ? 1 : 0;
}

QString LocalIP()
{
    return hostAddresses().join("\r\n");
}

} // namespace dolvex
