#pragma once

// What several of the own line's tests start from: an example line file read, and the calculation points'
// x of a step, as the line computes them.

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "line/line_computation.h"
#include "line/line_file.h"

namespace line {

// The example line file `name` of examples/, read; a refusal fails the test that reads it.
inline Line Read(const std::string& name)
{
    const LineFileResult read = ReadLineFile(std::string(TRASOL_EXAMPLES_DIR) + "/" + name);
    if (const auto* messages = std::get_if<std::vector<std::string>>(&read))
        ADD_FAILURE() << name << ": " << (messages->empty() ? "" : messages->front());
    return std::holds_alternative<Line>(read) ? std::get<Line>(read) : Line{};
}

// x_k = −(50·step) + k·step of the calculation points k = 1 … 100.
inline Profile Xs(double step)
{
    Profile x{};
    for (int k = 1; k <= 100; ++k)
        x[static_cast<std::size_t>(k - 1)] = -(50 * step) + k * step;
    return x;
}

}  // namespace line
