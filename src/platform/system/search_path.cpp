/*
 * Finds a file by its name and gives its absolute path, with the spelling that resolvePath() finds
 * on the disk.
 */
#include "platform/system/search_path.h"

#include "platform/system/files.h"

#include <QFileInfo>

namespace dolvex {

std::optional<QString> SearchPath::find(const QString& name) const
{
    const QFileInfo given(resolvePath(name));
    if (given.isFile())
        return given.absoluteFilePath();
    // An absolute name stands for one place only, so the folders do not apply.
    if (given.isRelative()) {
        for (const QString& folder : folders) {
            const QFileInfo candidate(resolvePath(folder, name));
            if (candidate.isFile())
                return candidate.absoluteFilePath();
        }
    }
    return std::nullopt;
}

} // namespace dolvex
