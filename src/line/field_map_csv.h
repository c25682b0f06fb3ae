#pragma once

// A field map as CSV for scripts, with LF line ends: the header "x,y,E" (or "x,y,E,B" when the map holds B),
// then one row per grid point, row by row from the ground and each row from the left, every number "%.17g"
// as the profiles print them: x and y in m, |E| in kV/m, B in µT.

#include <string>

#include "line/field_map.h"

namespace line {

std::string FieldMapCsv(const FieldMap& map);

}  // namespace line
