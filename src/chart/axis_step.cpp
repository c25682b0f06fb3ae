#include "chart/axis_step.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/format.h"

namespace {

constexpr double CharacterWidth = 5;
constexpr double NumberGap = 10;
constexpr double LineHeight = 8;

// The number of decimals a step of 1, 2 or 5 times 10^e needs.
int Decimals(double step)
{
    return step >= 1 ? 0 : static_cast<int>(-std::floor(std::log10(step) + 1e-9));
}

}  // namespace

AxisStep ChooseAxisStep(double low, double high, double pixels, bool across)
{
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span) || !(pixels > 0))
        return {};
    // From a thousandth of the span up; for the tiniest spans that is below the least double, whose
    // multiples by ten then lead up.
    double power = std::pow(10.0, std::floor(std::log10(span)) - 3);
    if (!(power > 0))
        power = std::numeric_limits<double>::denorm_min();
    for (;; power *= 10) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double step = m * power;
            const std::string format = engine::Format("%%.%if", Decimals(step));
            const double spacing = pixels * step / span;
            const double widest = std::max(engine::FormatNumber(format, low).size(),
                                           engine::FormatNumber(format, high).size());
            const double needed = across ? widest * CharacterWidth + NumberGap : LineHeight + NumberGap;
            if (spacing >= needed)
                return {step, format};
        }
    }
}
