#pragma once

// Where a house may stand beside a line and how much higher the line must hang, for each limit of |E| and
// of B: on each side of the axis the distance beyond which the profile stays at or below the limit to the
// end of the calculation range, and the lift, the least height by which every wire (earth wires too) must
// be raised alike so that the profile nowhere exceeds the limit. The line as given, its phasing as given.

#include <limits>
#include <string>
#include <vector>

#include "line/line.h"
#include "line/line_computation.h"

namespace line {

// A distance or a lift that no value within the range or within MaxLift gives.
inline constexpr double Unreachable = std::numeric_limits<double>::infinity();

// How far the lift is looked for, and to what: a whole number of centimetres up to 200 m.
inline constexpr double MaxLift = 200.0;
inline constexpr double LiftResolution = 0.01;

enum class Field { Electric, Magnetic };

struct Clearance {
    Field field = Field::Electric;
    double limit = 0.0;  // kV/m or µT
    // From the axis, m: 0 where the limit holds on the whole side, Unreachable where the profile exceeds it
    // at the range's end. Each is where the profile falls back to the limit, interpolated linearly between
    // the two points around it, as the limits' stretches end.
    double distanceLeft = 0.0;
    double distanceRight = 0.0;
    // m, a multiple of LiftResolution: 0 where the limit already holds, Unreachable where MaxLift does not
    // suffice. Not a number for each of the three where the profile holds values that are not finite.
    double lift = 0.0;

    bool operator==(const Clearance&) const = default;
};

// The distances on each side beyond which `values` stay at or below `limit` (x from the axis).
struct SideDistances {
    double left = 0.0;
    double right = 0.0;
};
SideDistances DistancesBeyond(const Profile& values, const Profile& x, double limit);

// The line with every wire and earth wire raised by `lift`, computed at the same points as the line itself.
Line Raised(const Line& line, double lift);

// Each limit of |E| in the line's order, then each of B when the line has currents. The lift is found by
// bisection over whole centimetres on the raised line's solver, on the assumption that the field falls as
// the wires rise: the least multiple of LiftResolution at which the profile holds the limit, 1 cm less not.
std::vector<Clearance> ComputeClearances(const LineSolver& solver, const LineCase& given);

// The clearances as CSV with LF line ends: the header "field,limit,distance_left,distance_right,lift", then
// a row per limit: E or B, the limit as the file gives it, the distances and the lift in m ("%.2f"), "inf"
// for Unreachable and "nan" for a value not known.
std::string ClearanceCsv(const std::vector<Clearance>& clearances);

// One limit's clearance in the report's words, without a line end:
// "|E| 1 [kV/m]: od osi w lewo 20.65 [m], w prawo 20.65 [m]; podniesienie linii 6.09 [m]".
std::string ClearanceWords(const Clearance& clearance);

// The clearances in the report's words (UTF-8, CR LF), as the summary ends: a heading, then a line per limit,
// "|E| 1 [kV/m]: od osi w lewo 20.65 [m], w prawo 20.65 [m]; podniesienie linii 6.09 [m]", a side the limit
// holds on "wszędzie", one still exceeded at the range's end "nigdzie w zakresie obliczeń", a lift that
// 200 m do not give "ponad 200 [m]", and for a field that is not finite that it cannot be judged. Nothing
// for no limits.
std::string ClearanceSummary(const std::vector<Clearance>& clearances);

}  // namespace line
