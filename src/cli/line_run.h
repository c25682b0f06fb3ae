#pragma once

// trasol-cli line: an own line from its line file, with the same output rules as the exercises.

#include <string>

#include "cli/line_arguments.h"
#include "line/line_computation.h"

namespace cli {

// Exit status as for the exercises; a refused line file is a wrong command line (2), its reasons on
// standard error, one line each.
int RunLineCommand(const LineCommand& command);

// The profiles of a line as CSV with LF line ends: the header "x,Ex,Ey,E" and one row per calculation
// point, every number "%.17g" as the exercises' --csv prints them.
std::string LineProfilesCsv(const line::LineCase& computed);

}  // namespace cli
