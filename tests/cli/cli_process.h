#pragma once

// Runs the built trasol-cli as a separate process and collects what it left behind.

#include <filesystem>
#include <string>
#include <vector>

#include "scratch_folder.h"

namespace cli_test {

struct CliRun {
    int status = -1;  // the exit status; 128 + the signal's number when a signal ended it
    std::string out;  // standard output
    std::string err;  // standard error
    long peakKilobytes = 0;  // the most memory the process (and any it waited for) held at once
    double seconds = 0;      // from its start to its end
};

// Runs `argv` (a program's path, then its arguments) in this process's environment less any display and
// any chosen Qt platform, so that each run starts as on a machine without X, with `environment`
// ("NAME=value" entries) set in place of what the environment holds of those names.
CliRun RunProgram(std::vector<std::string> argv, const std::vector<std::string>& environment = {});

// Runs the built trasol-cli with `arguments` as RunProgram does.
CliRun RunCli(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});

std::string ReadFile(const std::filesystem::path& path);

using testing_support::ScratchFolder;

}  // namespace cli_test
