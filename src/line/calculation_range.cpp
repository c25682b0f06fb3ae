#include "line/calculation_range.h"

#include <algorithm>
#include <cmath>

#include "engine/field.h"
#include "line/line_wires.h"

namespace line {
namespace {

// The least of 1, 2, 2.5 and 5 times a power of ten that is `least` or more. A power below 1 divides
// rather than multiplies, so that 0.2 or 0.05 is the double that text reads as.
double RoundStepAtLeast(double least)
{
    const int exponent = static_cast<int>(std::floor(std::log10(least)));
    for (int e = exponent; ; ++e) {
        for (const double mantissa : {1.0, 2.0, 2.5, 5.0}) {
            const double step = e >= 0 ? mantissa * std::pow(10.0, e) : mantissa / std::pow(10.0, -e);
            if (step >= least)
                return step;
        }
    }
}

}  // namespace

double CalculationStep(const Line& line)
{
    if (line.step)
        return *line.step;
    double widest = 0.0;
    double highest = 0.0;
    const LineWires wires = BuildWires(line);
    for (int i = 1; i <= wires.system.size(); ++i) {
        const engine::Conductor& wire = wires.system(i);
        widest = std::max(widest, std::abs(wire.x) + wire.r);
        highest = std::max(highest, wire.y + wire.r);
    }
    const double reach = widest + RangeMarginInHeights * highest;
    const double least = reach / (engine::ProfilePointCount / 2 - 1);
    // A line without wires, or one beyond finite numbers, is refused by the check; it still gets a step.
    if (!(least > 0) || !(least < MaxStep))
        return MaxStep;
    return std::min(RoundStepAtLeast(least), MaxStep);
}

}  // namespace line
