#pragma once

#include <QStringList>

namespace dolvex {

/// The order gives the codes of nDriveType().
enum class DriveType { Unknown, Invalid, Removable, Fixed, Remote, Optical, Memory };

/// The kind of the drive that holds \a path; Invalid when the path does not exist.
DriveType driveType(const QString& path);

/// The root folders of the mounted drives, in the system's order.
QStringList driveRoots();

} // namespace dolvex
