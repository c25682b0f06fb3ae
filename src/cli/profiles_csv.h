#pragma once

#include <string>
#include <vector>

#include "exercises/exercise_result.h"

namespace cli {

// The field profiles of the computed cases as CSV with LF line ends: the header
// "x,<case>.Ex,<case>.Ey,..." and one row per calculation point, every number printed "%.17g" so that
// it reads back to the same double. x comes from the first case; all cases of a run share it.
std::string ProfilesCsv(const std::vector<exercises::CaseProfile>& cases);

}  // namespace cli
