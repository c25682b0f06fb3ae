#include "line/field_map_words.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace line {
namespace {

struct SpanCase {
    const char* name;
    std::vector<double> values;
    double level;
    std::optional<Stretch> span;
};

class SpanOfIsoline : public testing::TestWithParam<SpanCase> {};

// On x = 0, 1, 2, … the crossings worked by hand, each between the two points around it.
TEST_P(SpanOfIsoline, ReachesFromTheOutermostCrossingToTheOther)
{
    const SpanCase& c = GetParam();
    std::vector<double> x(c.values.size());
    for (std::size_t k = 0; k < x.size(); ++k)
        x[k] = static_cast<double>(k);
    EXPECT_EQ(SpanAtLevel(c.values, x, c.level), c.span);
}

INSTANTIATE_TEST_SUITE_P(
    HandMadeRows, SpanOfIsoline,
    testing::Values(
        // 0 → 4 meets 1 a quarter of the way, 2 → 0 halfway.
        SpanCase{"OnePeak", {0, 4, 2, 0}, 1.0, Stretch{0.25, 2.5, false, false}},
        // Two peaks: the span runs from the first one's left side to the second one's right side.
        SpanCase{"TwoPeaks", {0, 2, 0, 0, 2, 0}, 1.0, Stretch{0.5, 4.5, false, false}},
        // A value equal to the level reaches it.
        SpanCase{"TouchesTheLevel", {0, 1, 0}, 1.0, Stretch{1, 1, false, false}},
        // Above at the range's ends: the ends are the range's.
        SpanCase{"AboveAtBothEnds", {3, 0, 3}, 1.0, Stretch{0, 2, true, true}},
        SpanCase{"Below", {0, 0.5, 0}, 1.0, std::nullopt},
        // Non-finite values (a wire's axis) are not taken for the field reaching the level.
        SpanCase{"NotFinite", {0, NAN, 0}, 1.0, std::nullopt}),
    [](const testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

// The words for a hand-made map and profile: each limit at the ground from the map's first row, at the
// computation height from the profile, in the sentences the screen reader speaks.
TEST(FieldMapWords, NameEachLimitsIsolineAtTheGroundAndTheHeight)
{
    Line line;
    line.height = 1.8;
    line.limits = {1.0, 5.0};
    line.magneticLimits = {75.4};
    FieldMap map;
    map.E = {{-2, -1, 0, 1, 2}, {0, 1}, {0, 2, 4, 2, 0, 9, 9, 9, 9, 9}};
    map.B = {map.E.x, map.E.y, {100, 80, 50, 80, 100, 0, 0, 0, 0, 0}};
    LineCase solved;
    solved.magnetic.emplace();
    for (std::size_t k = 0; k < solved.E.size(); ++k) {
        const double x = static_cast<double>(k) - 49.0;
        solved.profile.x[k] = x;
        solved.magnetic->profile.x[k] = x;
        solved.E[k] = std::max(0.0, 3.0 - std::abs(x));
        solved.magnetic->profile.B[k] = 10.0;
    }
    EXPECT_EQ(FieldMapWords(map, line, solved),
              "Mapa |E| [kV/m] w przekroju linii. "
              "Izolinia 1 kV/m: przy ziemi od x = -1.50 m do x = 1.50 m, na wysokości 1.8 m od x = -2.00 m do x = 2.00 m. "
              "Izolinia 5 kV/m: przy ziemi pole nie osiąga tej wartości, na wysokości 1.8 m pole nie osiąga tej wartości. "
              "Mapa |B| [µT] w przekroju linii. "
              "Izolinia 75.4 µT: przy ziemi od x = -2.00 m (początek zakresu) do x = 2.00 m (koniec zakresu), "
              "na wysokości 1.8 m pole nie osiąga tej wartości.");
}

}  // namespace
// Over a span of heights the profile's isoline is said at the span, whose largest field the profile holds.
TEST(FieldMapWords, NameTheSpanOfHeightsOfTheProfile)
{
    Line line;
    line.heights = {0.3, 2.0};
    line.limits = {1.0};
    FieldMap map;
    map.E = {{-2, -1, 0, 1, 2}, {0, 1}, {0, 2, 4, 2, 0, 9, 9, 9, 9, 9}};
    LineCase solved;
    for (std::size_t k = 0; k < solved.E.size(); ++k) {
        solved.profile.x[k] = static_cast<double>(k) - 49.0;
        solved.E[k] = std::max(0.0, 3.0 - std::abs(solved.profile.x[k]));
    }
    EXPECT_EQ(FieldMapWords(map, line, solved),
              "Mapa |E| [kV/m] w przekroju linii. "
              "Izolinia 1 kV/m: przy ziemi od x = -1.50 m do x = 1.50 m, na wysokościach od 0.3 do 2 m od x = -2.00 m "
              "do x = 2.00 m.");
}

}  // namespace line
