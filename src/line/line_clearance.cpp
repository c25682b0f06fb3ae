#include "line/line_clearance.h"

#include <algorithm>
#include <array>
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

double LargestValue(const Profile& values)
{
    return *std::max_element(values.begin(), values.end());
}

// The largest |E| or B of the line raised by whole centimetres, each height solved once for all limits of its
// field. |E| from the raised line solved anew, its charges and their images moved with the wires. B from
// the given currents at each computation height lowered by the lift instead: the ground carries no current and
// holds no images for it, so only the wires' distances to the points count, which the two ways share.
class RaisedLargest {
public:
    RaisedLargest(const LineSolver& solver, const LineCase& given) : solver_(solver), given_(given) {}

    double At(Field field, int centimetres)
    {
        std::map<int, double>& largest = solved_[field == Field::Electric ? 0 : 1];
        auto found = largest.find(centimetres);
        if (found == largest.end())
            found = largest.emplace(centimetres, Solve(field, centimetres * LiftResolution)).first;
        return found->second;
    }

    // The heights solved so far for the field, in centimetres, with its largest value.
    const std::map<int, double>& Solved(Field field) const { return solved_[field == Field::Electric ? 0 : 1]; }

private:
    double Solve(Field field, double lift) const
    {
        const Line& line = solver_.line();
        if (field == Field::Electric)
            return LargestValue(LineSolver(Raised(line, lift)).Solve(given_.phasing).E);
        double largest = 0.0;
        for (std::size_t h = 0; h < solver_.heights().size(); ++h) {
            const engine::MagneticGeometry lowered(solver_.wires().system, CalculationStep(line),
                                                   solver_.heights()[h] - lift);
            const double atHeight = LargestValue(lowered.Profile(given_.magnetic->I).B);
            largest = h == 0 || atHeight > largest || std::isnan(atHeight) ? atHeight : largest;
        }
        return largest;
    }

    const LineSolver& solver_;
    const LineCase& given_;
    std::array<std::map<int, double>, 2> solved_;
};

// The least whole number of centimetres at which the field holds the limit, by bisection between the line as
// given, where it does not, and MaxLift. The heights solved for the other limits narrow the bracket first:
// as the field falls with the lift, one that holds the limit bounds the lift from above, one that does not
// from below.
double Lift(RaisedLargest& raised, Field field, double limit)
{
    auto holds = [&](int centimetres) { return raised.At(field, centimetres) <= limit; };
    int low = 0;
    int high = static_cast<int>(std::lround(MaxLift / LiftResolution));
    if (!holds(high))
        return Unreachable;
    for (const auto& [centimetres, largest] : raised.Solved(field)) {
        if (largest <= limit)
            high = std::min(high, centimetres);
        else
            low = std::max(low, centimetres);
    }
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
    const double lift = LargestValue(values) <= limit ? 0.0 : Lift(raised, field, limit);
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

void AppendDistance(std::string& text, double metres)
{
    if (metres == 0.0)
        text += "wszędzie";
    else if (std::isinf(metres))
        text += "nigdzie w zakresie obliczeń";
    else
        engine::AppendFormat(text, "%.2f [m]", metres);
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
    RaisedLargest raised(solver, given);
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

std::string ClearanceWords(const Clearance& clearance)
{
    const bool electric = clearance.field == Field::Electric;
    std::string text = engine::Format("%s %g [%s]: ", electric ? "|E|" : "|B|", clearance.limit, electric ? "kV/m" : "µT");
    if (std::isnan(clearance.lift))
        return text.append(electric ? "nie można ocenić, wartości natężenia pola nie są skończone"
                                    : "nie można ocenić, wartości indukcji nie są skończone");
    text += "od osi w lewo ";
    AppendDistance(text, clearance.distanceLeft);
    text += ", w prawo ";
    AppendDistance(text, clearance.distanceRight);
    text += "; podniesienie linii ";
    if (std::isinf(clearance.lift))
        engine::AppendFormat(text, "ponad %g [m]", MaxLift);
    else
        engine::AppendFormat(text, "%.2f [m]", clearance.lift);
    return text;
}

std::string ClearanceSummary(const std::vector<Clearance>& clearances)
{
    if (clearances.empty())
        return "";
    std::string text = "\r\n\r\nGdzie granica jest dotrzymana: odległość od osi linii, poza którą pole nie przekracza "
                       "granicy do końca zakresu obliczeń, i podniesienie całej linii, przy którym nie przekracza "
                       "jej nigdzie\r\n\r\n";
    for (const Clearance& clearance : clearances)
        text.append(ClearanceWords(clearance)).append("\r\n");
    return text;
}

}  // namespace line
