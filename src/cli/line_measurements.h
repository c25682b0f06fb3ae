#pragma once

// The points measured under a line that trasol-cli line compares with its computation.

#include <string>
#include <variant>
#include <vector>

#include "cli/line_arguments.h"
#include "engine/measured_point.h"
#include "line/line.h"

namespace cli {

// The points of the command's --measured file, else of the file the line file's `measurements` names
// (relative to the line file's folder); none where neither names one. Or the reasons the file is refused,
// one line each.
std::variant<std::vector<engine::MeasuredPoint>, std::vector<std::string>> MeasuredPointsOf(
    const LineCommand& command, const line::Line& line);

}  // namespace cli
