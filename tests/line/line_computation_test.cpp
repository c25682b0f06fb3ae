#include "line/line_computation.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "line_test_inputs.h"

#include "chart/wykres.h"
#include "example_inputs.h"
#include "line/line_file.h"

namespace line {
namespace {

struct ExampleCase {
    const char* file;
    std::function<exercises::ExerciseResult(CWykres&, CWykres&)> runExercise;
    const char* caseName;
};

// The example line files are the exercises' worked layouts, one per phase order; each gives the
// exercise's own profile. The line lists its wires in another order than the exercise (circuits first,
// earth wires last), so its sums are taken in another order and may differ in the last bits: 1e-12 of
// the profile's largest value (a relative 1e-12 cannot hold for |Ex| on the axis of a symmetric line,
// which is zero but for rounding).
class ExampleEqualsExercise : public testing::TestWithParam<ExampleCase> {};

TEST_P(ExampleEqualsExercise, SameExAndEyAtEveryPoint)
{
    CWykres chart, statesChart;
    const exercises::ExerciseResult exercise = GetParam().runExercise(chart, statesChart);
    const auto wanted = std::find_if(exercise.cases.begin(), exercise.cases.end(),
                                     [](const exercises::CaseProfile& c) { return c.name == GetParam().caseName; });
    ASSERT_NE(wanted, exercise.cases.end());
    const engine::FieldProfile& expected = wanted->profile;
    const LineCase computed = ComputeLine(Read(GetParam().file));
    const double scale = std::max(*std::max_element(expected.Ex.begin(), expected.Ex.end()),
                                  *std::max_element(expected.Ey.begin(), expected.Ey.end()));
    for (std::size_t k = 0; k < expected.x.size(); ++k) {
        EXPECT_EQ(computed.profile.x[k], expected.x[k]) << k;
        EXPECT_NEAR(computed.profile.Ex[k], expected.Ex[k], 1e-12 * scale) << k;
        EXPECT_NEAR(computed.profile.Ey[k], expected.Ey[k], 1e-12 * scale) << k;
    }
}

using namespace exercises;
INSTANTIATE_TEST_SUITE_P(
    Examples, ExampleEqualsExercise,
    testing::Values(
        ExampleCase{"exercise1-variant1.trasol", [](CWykres& c, CWykres&) { return RunExercise1(test::M52Example(), 1, c); }, "variant1"},
        ExampleCase{"exercise1-variant2.trasol", [](CWykres& c, CWykres&) { return RunExercise1(test::M52Example(), 2, c); }, "variant2"},
        ExampleCase{"exercise2.trasol", [](CWykres& c, CWykres&) { return RunExercise2(test::Y52Example(), c); }, "case"},
        ExampleCase{"exercise3.trasol", [](CWykres& c, CWykres&) { return RunExercise3(test::U45PExample(), c); }, "case"},
        ExampleCase{"exercise4.trasol", [](CWykres& c, CWykres&) { return RunExercise4(test::S24SExample(), c); }, "case"},
        ExampleCase{"exercise5-variant1.trasol", [](CWykres& c, CWykres&) { return RunExercise5(test::D24SExample(), 1, c); }, "variant1"},
        ExampleCase{"exercise5-variant2.trasol", [](CWykres& c, CWykres&) { return RunExercise5(test::D24SExample(), 2, c); }, "variant2"},
        ExampleCase{"exercise6-variant1.trasol", [](CWykres& c, CWykres& s) { return RunExercise6(test::FourCircuitExample(), 1, c, s); }, "variant1"},
        ExampleCase{"exercise6-variant2.trasol", [](CWykres& c, CWykres& s) { return RunExercise6(test::FourCircuitExample(), 2, c, s); }, "variant2"},
        ExampleCase{"exercise6-variant3.trasol", [](CWykres& c, CWykres& s) { return RunExercise6(test::FourCircuitExample(), 3, c, s); }, "variant3"},
        ExampleCase{"exercise6-variant4.trasol", [](CWykres& c, CWykres& s) { return RunExercise6(test::FourCircuitExample(), 4, c, s); }, "variant4"}),
    [](const testing::TestParamInfo<ExampleCase>& info) {
        std::string name = info.param.file;
        name = name.substr(0, name.find('.'));
        std::replace(name.begin(), name.end(), '-', '_');
        return name;
    });

// Phase A alone at (0, h) with phases B and C 10⁸ m away, so far that they change its charge and its
// field by parts in 10¹⁴: its charge is Uph / ln(2h/r), and its field at (x, z) that of the charge and
// its image, Ex = q·(x/(x² + (h − z)²) − x/(x² + (h + z)²)), Ey = −q·((h − z)/(x² + (h − z)²) + (h + z)/(x² + (h + z)²)).
TEST(ComputeLine, SingleWireHasItsClosedForm)
{
    const double U = 400, r = 0.02, h = 15, z = 2.5;
    Line line;
    line.height = z;
    line.step = 0.75;
    line.circuits.push_back({"", U, r, 1, 0.0, {{{0.0, h}, {-1e8, h}, {1e8, h}}}});
    const LineCase computed = ComputeLine(line);
    const double q = U / std::sqrt(3.0) / std::log(2 * h / r);
    EXPECT_NEAR(computed.q[0].re, q, 1e-12 * q);
    EXPECT_NEAR(computed.q[0].im, 0.0, 1e-12 * q);
    for (int k = 1; k <= 100; ++k) {
        const double x = -49 * 0.75 + (k - 1) * 0.75;
        const double Ex = q * (x / (x * x + (h - z) * (h - z)) - x / (x * x + (h + z) * (h + z)));
        const double Ey = -q * ((h - z) / (x * x + (h - z) * (h - z)) + (h + z) / (x * x + (h + z) * (h + z)));
        const auto i = static_cast<std::size_t>(k - 1);
        EXPECT_NEAR(computed.profile.x[i], x, 1e-12) << k;
        EXPECT_NEAR(computed.profile.Ex[i], std::abs(Ex), 1e-12 * std::abs(Ey)) << k;
        EXPECT_NEAR(computed.profile.Ey[i], std::abs(Ey), 1e-12 * std::abs(Ey)) << k;
        EXPECT_NEAR(computed.E[i], std::hypot(Ex, Ey), 1e-12 * std::abs(Ey)) << k;
    }
    // Below the wire the field is strongest and vertical.
    EXPECT_EQ(computed.largestE.x, 0.0);
    EXPECT_EQ(computed.largestEy.x, 0.0);
}

// Bundles of five to eight wires are regular polygons of side `spacing` centred on the phase position,
// standing on a horizontal bottom side.
TEST(AddLineBundle, PolygonsOfFiveToEightStandOnAHorizontalSide)
{
    for (int n = 5; n <= 8; ++n) {
        engine::ConductorSystem system(MaxWires);
        AddLineBundle(system, {3.0, 20.0}, 0.01, n, 0.45);
        ASSERT_EQ(system.size(), n);
        double sumX = 0, sumY = 0, lowest = 1e9;
        for (int i = 1; i <= n; ++i) {
            const engine::Conductor& a = system(i);
            const engine::Conductor& b = system(i % n + 1);
            EXPECT_NEAR(std::hypot(a.x - b.x, a.y - b.y), 0.45, 1e-12) << n << " side " << i;
            EXPECT_EQ(a.r, 0.01);
            sumX += a.x, sumY += a.y, lowest = std::min(lowest, a.y);
        }
        EXPECT_NEAR(sumX / n, 3.0, 1e-12) << n;
        EXPECT_NEAR(sumY / n, 20.0, 1e-12) << n;
        // The first two wires are the bottom side, lower than every other wire.
        EXPECT_NEAR(system(1).y, system(2).y, 1e-12) << n;
        EXPECT_NEAR(system(1).y, lowest, 1e-12) << n;
        EXPECT_LT(system(1).x, system(2).x) << n;
        const double R = 0.45 / (2 * std::sin(std::numbers::pi / n));
        EXPECT_NEAR(20.0 - lowest, R * std::cos(std::numbers::pi / n), 1e-12) << n;
    }
}

}  // namespace
}  // namespace line

// A tent over x = −49 … 50 whose top is the two mirror points x = −10 and x = 10: when rounding leaves them
// a last bit apart, either way, the peak is the first; a later point clearly higher is taken.
TEST(LargestOf, MirrorPointsAreOnePeakNamedByTheFirstAndAClearlyHigherPointWins)
{
    line::Profile x{}, values{};
    for (std::size_t k = 0; k < x.size(); ++k) {
        x[k] = -49.0 + static_cast<double>(k);
        values[k] = 5.0 - std::abs(std::abs(x[k]) - 10.0) * 0.1;
    }
    const std::size_t left = 39, right = 59;  // x = −10 and x = 10
    ASSERT_EQ(x[left], -10.0);
    ASSERT_EQ(x[right], 10.0);
    for (const double rightTop : {std::nextafter(5.0, 6.0), 5.0, std::nextafter(5.0, 4.0)}) {
        values[right] = rightTop;
        const line::Peak peak = line::LargestOf(values, x);
        EXPECT_EQ(peak.x, -10.0) << rightTop;
        EXPECT_EQ(peak.value, 5.0);
    }
    values[right] = 5.0 * (1 + 1e-9);
    EXPECT_EQ(line::LargestOf(values, x).x, 10.0);
}
