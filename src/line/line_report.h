#pragma once

// The report of an own line, in the exercises' layout generalised to any line: its title, each circuit's
// data and the earth wires, then the engine's sections (the wires with coordinates and radii, complex
// potentials, complex charges, the field at every point), and at its end the largest |Ey| and |E| with
// their x, for each limit the stretches of x where |E| exceeds it and, when they were compared, the
// phasings ranked. A line with currents adds each circuit's current and angle to its data, the flux
// density at every point after the field's, the largest B and the stretches above each magnetic limit
// after the electric ones, and ranks the phasings by B too. A line with a span of heights states the span in
// its header and ends each row of the field's and the flux density's tables with the height it is from.
// Windows-1250 with CR LF line ends, as the exercises' reports are stored and saved.

#include <string>

#include "line/line.h"
#include "line/line_computation.h"
#include "line/line_phasings.h"

namespace line {

std::string LineReport(const Line& line, const LineCase& given, const PhasingComparison* phasings = nullptr);

// What a reader of the report looks for first, in the report's own words and bytes: the largest |Ey|
// and |E| and where they lie, each limit's stretches (and the same of B with currents), and when the
// phasings were compared, the best and the worst order.
std::string ResultsSummary(const Line& line, const LineCase& given, const PhasingComparison* phasings = nullptr);

// The phases on the positions A, B, C of each circuit: "tor 1: A B C, tor 2: C B A".
std::string PhasingText(const Phasing& phasing);

}  // namespace line
