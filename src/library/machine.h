#pragma once

#include <QStringList>

/// Small procedures over the machine's drives and network.
namespace dolvex {

/// 0 unknown, 1 invalid, 2 removable, 3 fixed, 4 remote, 5 CD-ROM, 6 memory.
int nDriveType(const QString& tcroot);
/// The name of that code, such as "DRIVE_FIXED".
QString cDriveType(const QString& tcroot);
/// Gives the root paths of the drives, and answers their number.
int GetDriveStrings(QStringList& adrivestrings);

/// Not 0 on a remote desktop.
int IsTerminalService();
/// The IPv4 addresses of the machine's name, one a line.
QString LocalIP();

} // namespace dolvex
