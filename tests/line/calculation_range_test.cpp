#include "line/calculation_range.h"

#include <cctype>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/field.h"
#include "line/line_computation.h"

namespace line {
namespace {

Circuit Flat(double left, double middle, double right, double y, double radius)
{
    return {.name = {}, .voltage = 400.0, .radius = radius, .positions = {{{left, y}, {middle, y}, {right, y}}}};
}

struct RangeCase {
    std::string what;
    Line line;
    double step;  // worked by hand from the rule: (widest |x| + r + 2·(highest y + r)) / 49, rounded up
};

void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.what; }

class CalculationRangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(CalculationRangeTest, CoversTheLineWithRoomForTheFieldToFall)
{
    const RangeCase& c = GetParam();
    EXPECT_EQ(CalculationStep(c.line), c.step);
    // The points the line is computed at are the ones the step gives: the first 49 steps left of the axis.
    const LineCase computed = ComputeLine(c.line);
    EXPECT_EQ(computed.profile.x.front(), engine::ProfileX(1, c.step));
    EXPECT_EQ(computed.profile.x.back(), engine::ProfileX(engine::ProfilePointCount, c.step));
}

Line LineOf(std::vector<Circuit> circuits, std::vector<EarthWire> earthWires = {}, std::optional<double> step = {})
{
    Line line;
    line.step = step;
    line.circuits = std::move(circuits);
    line.earthWires = std::move(earthWires);
    return line;
}

const EarthWire TopEarthWire = {.position = {0.0, 34.0}, .radius = 0.008};

INSTANTIATE_TEST_SUITE_P(
    Lines, CalculationRangeTest,
    testing::Values(
        // 10.514 + 2·34.008 = 78.53 m: 1.603 m a step, so 2 m, from −98 m to 100 m.
        RangeCase{"one 400 kV circuit under an earth wire",
                  LineOf({{.name = {}, .voltage = 400.0, .radius = 0.014,
                           .positions = {{{-10.5, 22.0}, {0.0, 26.0}, {10.5, 22.0}}}}},
                         {TopEarthWire}),
                  2.0},
        // A third circuit out to x = 58 m: 58.014 + 68.016 = 126.03 m, 2.572 m a step, so 5 m.
        RangeCase{"a third circuit at x = 58 m",
                  LineOf({Flat(-10.5, 0.0, 10.5, 22.0, 0.014), Flat(20.0, 25.0, 30.0, 22.0, 0.014),
                          Flat(48.0, 53.0, 58.0, 22.0, 0.014)},
                         {TopEarthWire}),
                  5.0},
        // 70.01 + 2·20.01 = 110.03 m, 2.245 m a step, so 2.5 m.
        RangeCase{"a quarter step", LineOf({Flat(60.0, 65.0, 70.0, 20.0, 0.01)}), 2.5},
        // A 15 kV line: 1.005 + 2·10.005 = 21.015 m, 0.429 m a step, so 0.5 m.
        RangeCase{"a low line", LineOf({Flat(-1.0, 0.0, 1.0, 10.0, 0.005)}), 0.5},
        // 9.01 + 2·20.01 = 49.03 m: just over 1 m a step, so 2 m.
        RangeCase{"just past a round step", LineOf({Flat(-9.0, 0.0, 9.0, 20.0, 0.01)}), 2.0},
        // The widest wire on the left counts by its |x|: 30.01 + 2·15.01 = 60.03 m, 1.225 m a step.
        RangeCase{"a line off to the left", LineOf({Flat(-30.0, -26.0, -22.0, 15.0, 0.01)}), 2.0},
        // A bundle counts by its outermost wire: two wires at x = 24 ± 0.2 m, 24.21 + 2·10.01 = 44.23 m, 0.903 m.
        RangeCase{"a bundle's outer wire",
                  LineOf({{.name = {}, .voltage = 220.0, .radius = 0.01, .bundle = 2, .spacing = 0.4,
                           .positions = {{{-24.0, 10.0}, {0.0, 10.0}, {24.0, 10.0}}}}}),
                  1.0},
        // 10 000.01 + 2·1000.01 = 12 000.03 m would need 500 m a step: the points stay within 10 km.
        RangeCase{"a line at the bounds of a cross-section", LineOf({Flat(9990.0, 9995.0, 10000.0, 1000.0, 0.01)}),
                  200.0},
        RangeCase{"a step the file fixes", LineOf({Flat(48.0, 53.0, 58.0, 22.0, 0.014)}, {}, 0.3), 0.3}),
    [](const testing::TestParamInfo<RangeCase>& info) {
        std::string name;
        for (const char c : info.param.what)
            name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

}  // namespace
}  // namespace line
