/*
 * Tells what kind of drive holds a path and lists the mounted drives. The type of the file system
 * decides first; only when it matches no known prefix does the kernel's removable flag choose
 * between Removable and Fixed.
 */
#include "platform/system/drives.h"

#include "platform/system/files.h"

#include <QDir>
#include <QStorageInfo>

namespace dolvex {
namespace {

// These are prefixes, compared in this order: "nfs" also covers "nfs4".
constexpr std::pair<const char*, DriveType> fileSystems[] = {
    {"nfs", DriveType::Remote},       {"cifs", DriveType::Remote},     {"smb", DriveType::Remote},
    {"9p", DriveType::Remote},        {"ceph", DriveType::Remote},     {"fuse.sshfs", DriveType::Remote},
    {"fuse.gvfs", DriveType::Remote}, {"iso9660", DriveType::Optical}, {"udf", DriveType::Optical},
    {"tmpfs", DriveType::Memory},     {"ramfs", DriveType::Memory},
};

/// The kernel keeps the flag with the disk, which is the parent of a partition.
bool isRemovable(const QString& device)
{
    // The entry is a symbolic link. Resolved, sdb1 lies inside the folder of sdb, so
    // "/../removable" reaches the flag of the disk.
    const QString folder = QFileInfo("/sys/class/block/" + QFileInfo(device).fileName()).canonicalFilePath();
    for (const char* flag : {"/removable", "/../removable"}) {
        QFile file(folder + flag);
        // For a device without an entry the folder is empty, and the flag would be looked for in
        // the root folder.
        if (!folder.isEmpty() && file.open(QIODevice::ReadOnly))
            return file.read(1) == "1";
    }
    return false;
}

} // namespace

DriveType driveType(const QString& path)
{
    const QString found = resolvePath(path);
    if (!QFileInfo::exists(found))
        return DriveType::Invalid;
    const QStorageInfo drive(found);
    if (!drive.isValid())
        return DriveType::Unknown;
    for (const auto& [prefix, type] : fileSystems) {
        if (drive.fileSystemType().startsWith(prefix))
            return type;
    }
    return isRemovable(drive.device()) ? DriveType::Removable : DriveType::Fixed;
}

QStringList driveRoots()
{
    QStringList roots;
    for (const QStorageInfo& drive : QStorageInfo::mountedVolumes())
        roots.append(drive.rootPath());
    if (!roots.contains(QDir::rootPath())) // inside a chroot it is no mount point
        roots.prepend(QDir::rootPath());
    return roots;
}

} // namespace dolvex
