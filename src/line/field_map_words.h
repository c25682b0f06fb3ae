#pragma once

// What a field map shows, in words for a screen reader: for each limit, the x range its isoline spans at
// the ground and at the line's computation height, from the outermost point where the field reaches the
// limit on the left to the outermost on the right, each end interpolated linearly between the two
// points around it. For |E| the electric limits (kV/m), and for B, when the map holds it, the magnetic
// ones (µT):
//   "Mapa |E| [kV/m] w przekroju linii. Izolinia 1 kV/m: przy ziemi od x = -20.50 m do x = 20.50 m,
//    na wysokości 1.8 m od x = -20.65 m do x = 20.65 m."
// A row that stays below the limit says "przy ziemi pole nie osiąga tej wartości"; an end at the first or
// last point of the range adds "(początek zakresu)" or "(koniec zakresu)", the field not known beyond.

#include <optional>
#include <span>
#include <string>

#include "line/field_map.h"
#include "line/line_clearance.h"
#include "line/line_limits.h"

namespace line {

// The x range from the first point where `values` reach `level` to the last, its ends interpolated
// between the points around them; none when no value reaches it.
std::optional<Stretch> SpanAtLevel(std::span<const double> values, std::span<const double> x, double level);

// The words of one field's map, |E| or (for a phasing with currents) B, over the grid's x at the ground.
std::string FieldMapWords(const MapGrid& grid, Field field, const Line& line, const LineCase& solved);

// The words of the map of `solved`, a phasing of `line`, at the ground (the map's first row) and at the
// computation height (the phasing's own profile).
std::string FieldMapWords(const FieldMap& map, const Line& line, const LineCase& solved);

}  // namespace line
