#pragma once

// What a piece of reading costs, measured in a child process of its own: its time and its peak memory,
// which no earlier test of this process has raised.

#include <functional>
#include <string>

namespace bounded_run {

struct Cost {
    std::string result;  // what `run` returned; empty when the child died
    double seconds = 0;
    long peakMiB = 0;    // the child's largest resident set
};

Cost Measure(const std::function<std::string()>& run);

// The bounds every hostile file is read within, which the sanitized build does not hold to (they slow
// every access and keep freed memory back).
inline constexpr double SecondsBound = 5;
inline constexpr long PeakMiBBound = 512;

}  // namespace bounded_run
