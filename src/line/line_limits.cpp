/*
 * Turns a sampled profile and a limit into the Polish wording of where the limit is exceeded. The
 * verdict first rejects non-finite input, then has one left-to-right scan collect the stretches
 * above the limit, and formats those for a report or a sentence. The meaning lookups are
 * independent of the scan and depend on the limit's value alone. No state is kept between calls.
 */
#include "line/line_limits.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/format.h"

namespace line {

double LevelCrossing(double x0, double value0, double x1, double value1, double level)
{
    // value0 and value1 must differ, or this divides by zero; the scan below calls it only across
    // a change of side, which guarantees that. With 8 at x = 10 and 12 at x = 11, level 10 gives
    // 10 + 2 · 1 / 4 = 10.5.
    return x0 + (level - value0) * (x1 - x0) / (value1 - value0);
}

std::vector<Stretch> StretchesAbove(const Profile& E, const Profile& x, double limit)
{
    // The x where the straight line between points k and k + 1 meets the limit.
    auto crossing = [&](std::size_t k) { return LevelCrossing(x[k], E[k], x[k + 1], E[k + 1], limit); };
    std::vector<Stretch> stretches;
    // The comparison is strict, so a profile that only touches the limit yields no stretch.
    // Reading E[0] needs at least one point.
    bool above = E[0] > limit;
    Stretch stretch{.from = x[0], .fromRangeStart = above};
    for (std::size_t k = 0; k + 1 < E.size(); ++k) {
        const bool nextAbove = E[k + 1] > limit;
        if (!above && nextAbove) {
            // Assigning a whole new Stretch also clears fromRangeStart left by an earlier one.
            stretch = {.from = crossing(k)};
        } else if (above && !nextAbove) {
            stretch.to = crossing(k);
            stretches.push_back(stretch);
        }
        above = nextAbove;
    }
    if (above) {
        stretch.to = x[E.size() - 1];
        stretch.toRangeEnd = true;
        stretches.push_back(stretch);
    }
    return stretches;
}

std::string LimitVerdict(const Profile& E, const Profile& x, double limit, LimitWords words)
{
    const bool report = words == LimitWords::Report;
    auto finite = [](double value) { return std::isfinite(value); };
    // A NaN compares false with the limit, so without this check it would pass for a value below
    // it.
    if (!std::all_of(E.begin(), E.end(), finite) || !std::all_of(x.begin(), x.end(), finite))
        return report ? "nie można ocenić, wartości natężenia pola nie są skończone"
                      : "nie można ocenić: wartości natężenia pola nie są skończone.";
    const std::vector<Stretch> stretches = StretchesAbove(E, x, limit);
    if (stretches.empty())
        return report ? "nie przekroczona" : "nie jest przekroczona.";
    const char* start = " (początek zakresu)";
    const char* end = " (koniec zakresu)";
    std::string text = report ? "" : "przekroczona ";
    for (std::size_t i = 0; i < stretches.size(); ++i) {
        const Stretch& stretch = stretches[i];
        const char* separator = i > 0 ? ", " : "";
        const char* fromEdge = stretch.fromRangeStart ? start : "";
        const char* toEdge = stretch.toRangeEnd ? end : "";
        text += report ? engine::Format("%sod x = %.2f%s do x = %.2f [m]%s", separator, stretch.from, fromEdge,
                                        stretch.to, toEdge)
                       : engine::Format("%sod x = %g m%s do x = %g m%s", separator, stretch.from, fromEdge, stretch.to,
                                        toEdge);
    }
    return report ? text : text + ".";
}

std::string LimitMeaning(double limit)
{
    if (limit == 10.0)
        return "miejsca dostępne dla ludności";
    if (limit == 1.0)
        return "tereny przeznaczone pod zabudowę mieszkaniową";
    if (limit == 5.0)
        return "ICNIRP 2010, ogół ludności";
    return "";
}

std::string MagneticLimitMeaning(double limit)
{
    // Exact match: 60 A/m converted by 0.4π gives about 75.398, which finds no meaning.
    if (limit == 75.4)
        return "miejsca dostępne dla ludności";
    if (limit == 100.0)
        return "zalecenie Rady 1999/519/WE, ogół ludności";
    if (limit == 200.0)
        return "ICNIRP 2010, ogół ludności";
    return "";
}

}  // namespace line
