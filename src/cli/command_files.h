#pragma once

// The files a computed command asks for, shared by the single command and every row of a batch. They are
// made first and written afterwards, so that a batch can draw the next row's charts while this row's are
// still being compressed.

#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/chart_export.h"
#include "cli/complaint.h"
#include "cli/exercise_table.h"

namespace cli {

// One file and its bytes, ready or still being made; nothing when a chart could not be drawn.
struct OutputFile {
    std::string path;
    PendingBytes bytes;
};

// Why a run has no report: the command chose a variant its exercise does not have.
std::string NoReportNote(const Command& command);

// The files the command names, in the order they are written: the saved report, the profiles, the chart,
// the operating-states chart. The run's charts are drawn before this returns.
std::vector<OutputFile> MakeCommandFiles(const Command& command, Computation& run, ChartExport& charts);

// Writes each file through WriteOutputFile, in their order, once its bytes are there; a file that fails
// does not stop the others. Returns whether every one was written.
bool WriteCommandFiles(std::vector<OutputFile>& files, const Complaint& complain);

}  // namespace cli
