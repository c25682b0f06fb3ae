#include "line/line_clearance.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/format.h"
#include "line/calculation_range.h"
#include "line/line_limits.h"

namespace line {
namespace {

bool AllFinite(const Profile& values)
{
    return std::all_of(values.begin(), values.end(), [](double value) { return std::isfinite(value); });
}

double Largest(const Profile& values)
{
    return *std::max_element(values.begin(), values.end());
}

// The largest |E| and B of the line raised by whole centimetres, each height solved once for all limits.
class RaisedLargest {
public:
    explicit RaisedLargest(const Line& line) : line_(line) {}

    const std::pair<double, double>& At(int centimetres)
    {
        auto found = largest_.find(centimetres);
        if (found != largest_.end())
            return found->second;
        const LineCase raised = LineSolver(Raised(line_, centimetres * LiftResolution)).Solve(GivenPhasing(line_));
        const double largestB = raised.magnetic ? Largest(raised.magnetic->profile.B) : 0.0;
        return largest_.emplace(centimetres, std::pair(Largest(raised.E), largestB)).first->second;
    }

private:
    const Line& line_;
    std::map<int, std::pair<double, double>> largest_;
};

// The least whole number of centimetres at which the field holds the limit, by bisection between the line as
// given, where it does not, and MaxLift.
double Lift(RaisedLargest& raised, Field field, double limit)
{
    auto holds = [&](int centimetres) {
        const std::pair<double, double>& largest = raised.At(centimetres);
        return (field == Field::Electric ? largest.first : largest.second) <= limit;
    };
    int low = 0;
    int high = static_cast<int>(std::lround(MaxLift / LiftResolution));
    if (!holds(high))
        return Unreachable;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (holds(middle) ? high : low) = middle;
    }
    return high * LiftResolution;
}

Clearance ClearanceOf(Field field, double limit, const Profile& values, const Profile& x, RaisedLargest& raised)
{
    if (!AllFinite(values)) {
        const double unknown = std::numeric_limits<double>::quiet_NaN();
        return {field, limit, unknown, unknown, unknown};
    }
    const SideDistances distances = DistancesBeyond(values, x, limit);
    const double lift = Largest(values) <= limit ? 0.0 : Lift(raised, field, limit);
    return {field, limit, distances.left, distances.right, lift};
}

void AppendMetres(std::string& csv, double metres)
{
    if (std::isnan(metres))
        csv += "nan";
    else if (std::isinf(metres))
        csv += "inf";
    else
        engine::AppendFormat(csv, "%.2f", metres);
}

}  // namespace

SideDistances DistancesBeyond(const Profile& values, const Profile& x, double limit)
{
    const std::vector<Stretch> stretches = StretchesAbove(values, x, limit);
    if (stretches.empty())
        return {};
    const Stretch& first = stretches.front();
    const Stretch& last = stretches.back();
    // A stretch wholly on one side leaves the other clear: its far end lies on the same side as the near one.
    return {first.fromRangeStart ? Unreachable : std::max(0.0, -first.from),
            last.toRangeEnd ? Unreachable : std::max(0.0, last.to)};
}

Line Raised(const Line& line, double lift)
{
    Line raised = line;
    raised.step = CalculationStep(line);
    for (Circuit& circuit : raised.circuits)
        for (Position& position : circuit.positions)
            position.y += lift;
    for (EarthWire& earth : raised.earthWires)
        earth.position.y += lift;
    return raised;
}

std::vector<Clearance> ComputeClearances(const LineSolver& solver, const LineCase& given)
{
    const Line& line = solver.line();
    RaisedLargest raised(line);
    std::vector<Clearance> clearances;
    for (const double limit : line.limits)
        clearances.push_back(ClearanceOf(Field::Electric, limit, given.E, given.profile.x, raised));
    if (given.magnetic)
        for (const double limit : line.magneticLimits)
            clearances.push_back(
                ClearanceOf(Field::Magnetic, limit, given.magnetic->profile.B, given.magnetic->profile.x, raised));
    return clearances;
}

std::string ClearanceCsv(const std::vector<Clearance>& clearances)
{
    std::string csv = "field,limit,distance_left,distance_right,lift\n";
    for (const Clearance& clearance : clearances) {
        csv += clearance.field == Field::Electric ? "E," : "B,";
        engine::AppendFormat(csv, "%g,", clearance.limit);
        AppendMetres(csv, clearance.distanceLeft);
        csv += ',';
        AppendMetres(csv, clearance.distanceRight);
        csv += ',';
        AppendMetres(csv, clearance.lift);
        csv += '\n';
    }
    return csv;
}

}  // namespace line
