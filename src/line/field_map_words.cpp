/*
 * Puts a field map into Polish sentences, an opening one and then one per limit. The FieldMap
 * overload calls the single-field one for |E| and, where present, |B|; that one picks the field's
 * limits and profile. Each limit is searched for by SpanAtLevel() twice, in the grid's first row
 * and in the profile, and SpanWords() words both results.
 */
#include "line/field_map_words.h"

#include <cstddef>
#include <vector>

#include "engine/format.h"
#include "line/calculation_heights.h"

namespace line {
namespace {

std::string SpanWords(const std::optional<Stretch>& span)
{
    if (!span)
        return "pole nie osiąga tej wartości";
    return engine::Format("od x = %.2f m%s do x = %.2f m%s", span->from,
                          span->fromRangeStart ? " (początek zakresu)" : "", span->to,
                          span->toRangeEnd ? " (koniec zakresu)" : "");
}

// One field's sentences: its name and unit, then each limit's isoline at the two heights.
std::string FieldWords(const char* field, const char* unit, const MapGrid& grid, const std::vector<double>& limits,
                       std::span<const double> profile, std::span<const double> profileX, const std::string& height)
{
    std::string words = std::string("Mapa ").append(field).append(" [").append(unit).append("] w przekroju linii.");
    // The first grid.x.size() values are the row at the ground, so the grid must hold at least
    // that many.
    const std::span<const double> ground(grid.values.data(), grid.x.size());
    for (const double limit : limits) {
        words.append(engine::Format(" Izolinia %g %s: przy ziemi ", limit, unit))
            .append(SpanWords(SpanAtLevel(ground, grid.x, limit)))
            .append(", ").append(height).append(" ")
            .append(SpanWords(SpanAtLevel(profile, profileX, limit)))
            .append(".");
    }
    return words;
}

}  // namespace

std::optional<Stretch> SpanAtLevel(std::span<const double> values, std::span<const double> x, double level)
{
    std::size_t first = 0;
    // Written as a negated >= so that a NaN counts as not reaching the level.
    while (first < values.size() && !(values[first] >= level))
        ++first;
    if (first == values.size())
        return std::nullopt;
    std::size_t last = values.size() - 1;
    // Stops at `first` at the latest, so it needs no bounds check. Dips below the level in between
    // stay inside the span.
    while (!(values[last] >= level))
        --last;
    Stretch span{.from = x[first], .to = x[last], .fromRangeStart = first == 0, .toRangeEnd = last + 1 == values.size()};
    // With 0.8 at x = -21 and 1.2 at x = -20, level 1 is crossed at x = -20.5.
    if (first > 0)
        span.from = LevelCrossing(x[first - 1], values[first - 1], x[first], values[first], level);
    if (last + 1 < values.size())
        span.to = LevelCrossing(x[last], values[last], x[last + 1], values[last + 1], level);
    return span;
}

std::string FieldMapWords(const MapGrid& grid, Field field, const Line& line, const LineCase& solved)
{
    const std::string heightWords = CalculationHeightWords(line);
    if (field == Field::Electric)
        return FieldWords("|E|", "kV/m", grid, line.limits, solved.E, solved.profile.x, heightWords);
    // solved.magnetic must be set here; the FieldMap overload checks it before calling.
    return FieldWords("|B|", "µT", grid, line.magneticLimits, solved.magnetic->profile.B, solved.magnetic->profile.x,
                      heightWords);
}

std::string FieldMapWords(const FieldMap& map, const Line& line, const LineCase& solved)
{
    std::string words = FieldMapWords(map.E, Field::Electric, line, solved);
    if (solved.magnetic && !map.B.values.empty())
        words.append(" ").append(FieldMapWords(map.B, Field::Magnetic, line, solved));
    return words;
}

}  // namespace line
