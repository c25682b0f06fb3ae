#pragma once

#include <string>

#include "cli/arguments.h"

namespace cli {

inline constexpr int ExitDone = 0;
inline constexpr int ExitOutputFailed = 1;  // a file or standard output could not be written
inline constexpr int ExitWrongArguments = 2;

// Writes `text` to standard output at once; a full disk or a closed file is a failed run, said on
// standard error.
bool Printed(const std::string& text);

// Runs the exercise and writes what the command asks for: the report or the profiles on standard output,
// the saved report, the charts. Problems go to standard error, one line each. Returns the exit status.
int RunCommand(const Command& command);

}  // namespace cli
