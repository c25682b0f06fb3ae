#pragma once

// The measured points as the report gives them beside the computation.

#include <string>
#include <vector>

#include "line/measurements.h"

namespace line {

// The report's section (UTF-8, CR LF): for |E|, then for |B|, a row per point that measured it — its x and
// the height it was computed at, the measured and the computed value, their difference in per cent of the
// computed one — then the largest absolute difference with its x and the mean absolute difference.
// Measurements of B beside a line without currents are named as not compared. Nothing for no points.
std::string MeasurementsSection(const std::vector<ComparedPoint>& points);

}  // namespace line
