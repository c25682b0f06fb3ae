#pragma once

// The files a computed command asks for, shared by the single command and every row of a batch. Each is
// made and written as a task of its own, so that a batch can draw the next row's charts while this row's
// are still being compressed and written.

#include <future>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/chart_export.h"
#include "cli/complaint.h"
#include "cli/exercise_table.h"
#include "cli/pending_bytes.h"

namespace cli {

// One file being written; its task ends with why the file could not be written, or nothing.
struct FileWrite {
    std::string path;
    std::future<std::optional<std::string>> failure;
};

// Writes `bytes` to `path` through WriteOutputFile once they are made, as `policy` launches it.
FileWrite StartFileWrite(const std::string& path, PendingBytes bytes, std::launch policy);

// Why a run has no report: the command chose a variant its exercise does not have.
std::string NoReportNote(const Command& command);

// Writes the files the command names through WriteOutputFile: the saved report, the profiles, the chart,
// the operating-states chart. The run's charts are drawn before this returns. With std::launch::deferred
// each file is written when ReportWrites comes to it, one after the other; with std::launch::async each on
// a thread of its own at once, so that the waits for the disk overlap.
std::vector<FileWrite> WriteCommandFiles(const Command& command, Computation& run, ChartExport& charts,
                                         std::launch policy);

// Waits for the writes in their order and says why each one that failed did; a file that fails does not
// stop the others. Returns whether every one was written.
bool ReportWrites(std::vector<FileWrite>& writes, const Complaint& complain);

}  // namespace cli
