#pragma once

// The files a computed command asks for, shared by the single command and every row of a batch.

#include <string>

#include "cli/arguments.h"
#include "cli/chart_export.h"
#include "cli/complaint.h"
#include "cli/exercise_table.h"

namespace cli {

// Why a run has no report: the command chose a variant its exercise does not have.
std::string NoReportNote(const Command& command);

// Writes the saved report, the profiles and the charts the command names, each through WriteOutputFile, in
// that order; a file that fails does not stop the others. Returns whether every one was written.
bool WriteCommandFiles(const Command& command, Computation& run, ChartExport& charts, const Complaint& complain);

}  // namespace cli
