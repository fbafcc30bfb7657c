#pragma once

#include <QFile>

namespace dolvex {

/// Lets one process at a time do a job, also across the machines that share a folder. Unlike a QLockFile it
/// can never be left behind: the system takes it from a process that dies.
class FileLock {
public:
    /// Does not wait. The file is made when it is missing, and stays.
    explicit FileLock(const QString& path);

    /// False when another process has the lock. Where the file system keeps no locks, nobody else can.
    bool isOurs() const { return m_ours; }

private:
    QFile m_file;
    bool m_ours;
};

} // namespace dolvex
