/*
 * Counts the lock as ours unless flock reports EWOULDBLOCK, even when the file cannot be opened.
 */
#include "platform/system/file_lock.h"

#include <cerrno>

#include <sys/file.h>

namespace dolvex {

FileLock::FileLock(const QString& path)
    : m_file(path)
    , m_ours(!m_file.open(QIODevice::ReadWrite) || ::flock(m_file.handle(), LOCK_EX | LOCK_NB) == 0
             || errno != EWOULDBLOCK)
{}

} // namespace dolvex
