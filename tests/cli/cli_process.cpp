/*
 * Starts a program as a child process, waits for it to end and returns its status, output, memory
 * use and run time. RunCli only puts the program's path before the arguments. RunProgram filters
 * the environment, spawns the child with its output going to files, and reads them once it has
 * ended. A child that cannot be started or waited for fails the running test, and the status stays
 * -1.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

extern char** environ;

namespace cli_test {
namespace {

// Whether the environment's `entry` passes to the child: not a display, not a chosen Qt platform, and no
// variable that `environment` sets anew.
bool Inherited(const std::string& entry, const std::vector<std::string>& environment)
{
    for (const char* dropped : {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="}) {
        if (entry.starts_with(dropped))
            return false;
    }
    for (const std::string& set : environment) {
        // The prefix keeps its "=", so "HOME=/tmp" drops "HOME=..." but not "HOMEPAGE=...". An
        // entry without "=" would give an empty prefix, which matches every variable.
        if (entry.starts_with(set.substr(0, set.find('=') + 1)))
            return false;
    }
    return true;
}

// The pointers lead into `strings`, which must stay alive and unchanged until the spawn; the null
// at the end marks where the array stops.
std::vector<char*> Pointers(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (std::string& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

CliRun RunCli(const std::vector<std::string>& arguments, const std::vector<std::string>& environment)
{
    std::vector<std::string> argv = {TRASOL_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunProgram(argv, environment);
}

CliRun RunProgram(std::vector<std::string> argv, const std::vector<std::string>& environment)
{
    std::vector<std::string> envp;
    for (char** entry = environ; *entry; ++entry) {
        if (Inherited(*entry, environment))
            envp.emplace_back(*entry);
    }
    // Added after the filter, so a QT_QPA_PLATFORM the caller asks for still reaches the child.
    envp.insert(envp.end(), environment.begin(), environment.end());

    // Both streams go to files, so a large output cannot block the child while nobody reads it.
    const ScratchFolder streams;
    const std::string outPath = streams / "out";
    const std::string errPath = streams / "err";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<char*> argvPointers = Pointers(argv);
    std::vector<char*> envpPointers = Pointers(envp);
    pid_t child = 0;
    const auto start = std::chrono::steady_clock::now();
    // No search of PATH: argv[0] must be a path. The error number is the return value, not errno.
    const int spawned = posix_spawn(&child, argvPointers[0], &actions, nullptr, argvPointers.data(),
                                    envpPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    CliRun run;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << argv[0] << ": error " << spawned;
        return run;
    }
    int status = 0;
    rusage usage {};
    if (wait4(child, &status, 0, &usage) != child) {
        ADD_FAILURE() << "lost the child process";
        return run;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.peakKilobytes = usage.ru_maxrss;
    // A child killed by signal 9 gives 137, as in a shell.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadFile(outPath);
    run.err = ReadFile(errPath);
    return run;
}

std::string ReadFile(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string.
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace cli_test
