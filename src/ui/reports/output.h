#pragma once

#include "printing/report_files.h"
#include "ui/desktop/desktop.h"

namespace dolvex {

enum class Output {
    Preview, ///< The caller waits until the preview is closed.
    Printer, ///< One job on the current printer, without asking.
    PrinterByDialog,
};

/// Throws an error that names the report when there is no printer or the job is refused.
void sendDocument(Desktop& desktop, Station& station, const Document& document, Output output,
                  int copies = 1);

/// Runs \a step and tells its failure in a plain message. Nothing is lost when a report does not come out,
/// so the user is not asked whether the program may go on.
void tellingFailure(Prompter& prompter, const Guard::Step& step);

} // namespace dolvex
