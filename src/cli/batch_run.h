#pragma once

#include <string>

namespace cli {

// trasol-cli --batch FILE: runs every row of the batch file FILE ("-": standard input), CSV or a workbook,
// as the single command would run it, writing only the files the row names; a row's line file is named
// from the folder of FILE. A bad row is reported with its line number and the others go on; a bar shows
// the progress when standard error is a terminal, and one line sums up at the end.
// Returns the exit status: done, or wrong arguments when the file cannot be used or any row failed.
int RunBatch(const std::string& file);

}  // namespace cli
