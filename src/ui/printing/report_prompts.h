#pragma once

#include "printing/report_kinds.h"
#include "ui/framework/context.h"

namespace dolvex {

/// Runs the modal dialog \a prompt. It cannot be cancelled: \a parameters keeps what its boxes hold.
void askReportParameters(Context& context, Prompt prompt, ReportParameters& parameters);

} // namespace dolvex
