/*
 * Runs a callable in a forked child and returns its string together with the elapsed time and the
 * child's peak memory. The child sends the string through a pipe, and wait4 hands the parent its
 * exit status and resource usage. A failed fork, a crash or a nonzero exit leaves the result
 * empty.
 */
#include "bounded_run.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace bounded_run {

Cost Measure(const std::function<std::string()>& run)
{
    int pipeEnds[2];
    if (::pipe(pipeEnds) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipeEnds[0]);
        const std::string result = run();
        for (std::size_t written = 0; written < result.size();) {
            const ssize_t count = ::write(pipeEnds[1], result.data() + written, result.size() - written);
            if (count <= 0)
                std::_Exit(1);
            written += static_cast<std::size_t>(count);
        }
        // _Exit skips the exit handlers and stdio buffers copied from the parent, which would
        // otherwise run or be flushed twice.
        std::_Exit(0);
    }
    ::close(pipeEnds[1]);
    Cost cost;
    char buffer[4096];
    // The pipe is drained before the wait: a child with more output than the pipe holds would
    // otherwise block in write and never exit.
    for (ssize_t count; (count = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        cost.result.append(buffer, static_cast<std::size_t>(count));
    ::close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (child < 0 || ::wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        cost.result.clear();
    cost.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Linux gives ru_maxrss in KiB, so 2048 becomes 2.
    cost.peakMiB = usage.ru_maxrss / 1024;
    return cost;
}

}  // namespace bounded_run
