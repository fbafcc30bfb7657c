#pragma once

#include "station/station.h"

/// What an administrator does to the local containers: check them, pack them, and run SQL on them.
namespace dolvex {

/// A report, for the user, on the state of every table and tag of `fendro`.
QString validationReport(Station& station);
/// Rebuilds the tags of every table of `fendro`, and gives the room of deleted rows back.
void packContainer(Station& station);

struct CommandResult {
    std::shared_ptr<const Layout> layout; ///< Without fields unless the command was a query.
    Rows rows;
    int changedRows = 0;
};

/// Runs one statement, which sees the tables of both `fendro` and `auxiliar`.
CommandResult runCommand(Station& station, const QString& sql);
/// Runs the statements of a file, all of them or none.
void runProgram(Station& station, const QString& path);
/// The program of the picked file's name, as it is found in the working folder or on the search path,
/// which need not be the picked file itself. Throws when there is none.
QString programNamedAfter(const Station& station, const QString& picked);

} // namespace dolvex
