#pragma once

#include "base/guard.h"
#include "platform/reports/definition.h"
#include "station/station.h"

/// Making definitions that were saved on another machine fit for this station.
namespace dolvex {

/// Takes the printer out of every definition of REPORTES, or with \a lconta of REPCONT, keeps its orientation
/// and gives it the standard environment of `fixrepo`. False when there is no such folder. A file that fails
/// goes to \a guard's handler, and the others are still done.
bool ValidaRepos2(Station& station, Guard& guard, bool lconta = false);
/// The older pass: it drops the orientation too, and leaves NCRED2 alone.
bool ValidaReportes(Station& station, Guard& guard, bool lconta = false);

/// Points \a cursor, a table of \a definition, at the company's own data folder and saves the definition.
/// False, with nothing changed, unless it names one of the product family's containers in the common folder.
bool ActualizaCursorReporte(ReportDefinition& definition, ReportTable& cursor, const QString& sys_cveempresa);

} // namespace dolvex
