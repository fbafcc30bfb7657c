#pragma once

#include "station/station.h"

/// Where the station's data is, and where its files are looked for.
namespace dolvex {

/// Takes the folders from the DATA.MEM of the installation's folder, when there is one.
void restoreFolders(Station& station);
/// Writes DATA.MEM into the local folder, and into the installation's, where the next start looks for it.
void saveFolders(Station& station);

/// Makes the installation's folder the working folder, and builds the search path from the folders.
void SetPath(Station& station);

/// Whether \a folder itself holds the container of that name.
bool holdsContainer(const QString& folder, const QString& name);

} // namespace dolvex
