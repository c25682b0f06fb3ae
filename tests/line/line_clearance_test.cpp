#include "line/line_clearance.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "line_test_inputs.h"

#include "engine/windows1250.h"
#include "line/line_file.h"
#include "line/line_report.h"
#include "line/line_results.h"

namespace line {
namespace {

// Hand-worked profiles at steps of 1 m (x = −49 … 50), each a sum of tents h − |x − c| (0 where negative).
Profile Tents(const Profile& x, std::initializer_list<std::pair<double, double>> centreAndHeight)
{
    Profile values{};
    for (std::size_t k = 0; k < values.size(); ++k)
        for (const auto& [centre, height] : centreAndHeight)
            values[k] += std::max(0.0, height - std::abs(x[k] - centre));
    return values;
}

struct DistanceCase {
    const char* name;
    Profile values;
    double limit;
    double left;
    double right;
};

// The distance on a side is where the last stretch above the limit ends on it (interpolated between two
// points), 0 where no stretch reaches that side, infinite where the profile still exceeds the limit at the
// range's end.
TEST(DistancesBeyond, HandWorkedProfiles)
{
    const Profile x = Xs(1.0);
    Profile rising{};
    for (std::size_t k = 0; k < rising.size(); ++k)
        rising[k] = x[k] + 49;  // 0 at the first point, 99 at the last
    const double inf = Unreachable;
    const DistanceCase cases[] = {
        // 10 − |x|: above 5 from −5 to 5.
        {"one tent on the axis", Tents(x, {{0, 10}}), 5.0, 5.0, 5.0},
        // A second tent 3 − |x − 30| is above 2.5 from 29.5 to 30.5: the right side's last stretch; the
        // first is above it from −7.5.
        {"a second tent far right", Tents(x, {{0, 10}, {30, 3}}), 2.5, 7.5, 30.5},
        // Wholly left of the axis, 6 − |x + 20|: above 1 from −25 to −15; the right side is clear.
        {"a tent left of the axis", Tents(x, {{-20, 6}}), 1.0, 25.0, 0.0},
        {"nowhere above", Tents(x, {{0, 10}}), 10.0, 0.0, 0.0},
        // x + 49 exceeds 9.5 from x = −39.5 to the last point.
        {"above at the range's end", rising, 9.5, 39.5, inf},
        {"above from the range's start", Tents(x, {{-49, 5}}), 2.0, inf, 0.0},
    };
    for (const DistanceCase& c : cases) {
        const SideDistances distances = DistancesBeyond(c.values, x, c.limit);
        EXPECT_DOUBLE_EQ(distances.left, c.left) << c.name;
        EXPECT_DOUBLE_EQ(distances.right, c.right) << c.name;
    }
}

struct Largest {
    double E;
    double B;
};

Largest LargestRaisedBy(const Line& line, double lift)
{
    const LineCase raised = ComputeLine(Raised(line, lift));
    const double B = raised.magnetic ? *std::max_element(raised.magnetic->profile.B.begin(),
                                                         raised.magnetic->profile.B.end())
                                     : 0.0;
    return {*std::max_element(raised.E.begin(), raised.E.end()), B};
}

// Each lift found by bisection is the least whole centimetre that keeps to the limit: the line raised by it
// holds the limit, raised by 1 cm less it does not; a lift of 0 where the line as given holds it. The
// limits span those the line keeps, those it needs metres of lift for, and one no lift within 200 m reaches.
TEST(ComputeClearances, EachLiftHoldsTheLimitAndOneCentimetreLessDoesNot)
{
    for (const char* file : {"exercise1-variant1.trasol", "double-circuit-400kv.trasol"}) {
        Line line = Read(file);
        line.limits = {0.5, 1.0, 2.0, 5.0, 1e-6};
        line.magneticLimits = {1.0, 5.0, 20.0, 1e-9};
        const LineSolver solver(line);
        const LineCase given = solver.Solve(GivenPhasing(line));
        const std::vector<Clearance> clearances = ComputeClearances(solver, given);
        ASSERT_EQ(clearances.size(), line.limits.size() + (given.magnetic ? line.magneticLimits.size() : 0u)) << file;
        int lifted = 0;
        for (const Clearance& clearance : clearances) {
            const bool electric = clearance.field == Field::Electric;
            auto largest = [&](double lift) {
                const Largest raised = LargestRaisedBy(line, lift);
                return electric ? raised.E : raised.B;
            };
            const std::string what = std::string(file) + (electric ? " E " : " B ") + std::to_string(clearance.limit);
            if (clearance.lift == Unreachable) {
                EXPECT_GT(largest(MaxLift), clearance.limit) << what;
                continue;
            }
            EXPECT_LE(largest(clearance.lift), clearance.limit) << what;
            EXPECT_DOUBLE_EQ(clearance.lift, std::round(clearance.lift / LiftResolution) * LiftResolution) << what;
            if (clearance.lift > 0) {
                EXPECT_GT(largest(clearance.lift - LiftResolution), clearance.limit) << what;
                ++lifted;
            }
        }
        EXPECT_GE(lifted, 2) << file << ": the limits chosen must need a lift";
        EXPECT_EQ(clearances[4].lift, Unreachable) << file << ": 1e-6 kV/m is not kept 200 m higher";
    }
}

// Raised lines are computed at the points of the line as given, even where the step follows the wires.
TEST(Raised, KeepsTheCalculationPointsAndLiftsEveryWire)
{
    Line line = Read("double-circuit-400kv.trasol");
    line.step.reset();
    const Line raised = Raised(line, 30.0);
    EXPECT_EQ(ComputeLine(raised).profile.x, ComputeLine(line).profile.x);
    for (std::size_t c = 0; c < line.circuits.size(); ++c)
        for (std::size_t p = 0; p < PhaseCount; ++p) {
            EXPECT_EQ(raised.circuits[c].positions[p].x, line.circuits[c].positions[p].x);
            EXPECT_EQ(raised.circuits[c].positions[p].y, line.circuits[c].positions[p].y + 30.0);
        }
    for (std::size_t e = 0; e < line.earthWires.size(); ++e)
        EXPECT_EQ(raised.earthWires[e].position.y, line.earthWires[e].position.y + 30.0);
}

// A distance, a side clear everywhere, a side exceeded to the range's end, a lift, none needed, none within
// 200 m, a field not finite.
std::vector<Clearance> EveryKindOfAnswer()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    return {
        {Field::Electric, 1.0, 20.654, 20.646, 6.09},
        {Field::Electric, 10.0, 0.0, 0.0, 0.0},
        {Field::Magnetic, 75.4, Unreachable, 3.0, Unreachable},
        {Field::Magnetic, 0.5, nan, nan, nan},
    };
}

TEST(ClearanceCsv, HeaderThenARowPerLimitInMetres)
{
    const std::vector<Clearance> clearances = EveryKindOfAnswer();
    EXPECT_EQ(ClearanceCsv(clearances), "field,limit,distance_left,distance_right,lift\n"
                                        "E,1,20.65,20.65,6.09\n"
                                        "E,10,0.00,0.00,0.00\n"
                                        "B,75.4,inf,3.00,inf\n"
                                        "B,0.5,nan,nan,nan\n");
}

// The summary's words for each kind of answer.
TEST(ClearanceSummary, EachAnswerInTheReportsWords)
{
    const std::vector<Clearance> clearances = EveryKindOfAnswer();
    EXPECT_EQ(ClearanceSummary(clearances),
              "\r\n\r\nGdzie granica jest dotrzymana: odległość od osi linii, poza którą pole nie przekracza granicy "
              "do końca zakresu obliczeń, i podniesienie całej linii, przy którym nie przekracza jej nigdzie\r\n\r\n"
              "|E| 1 [kV/m]: od osi w lewo 20.65 [m], w prawo 20.65 [m]; podniesienie linii 6.09 [m]\r\n"
              "|E| 10 [kV/m]: od osi w lewo wszędzie, w prawo wszędzie; podniesienie linii 0.00 [m]\r\n"
              "|B| 75.4 [µT]: od osi w lewo nigdzie w zakresie obliczeń, w prawo 3.00 [m]; podniesienie linii "
              "ponad 200 [m]\r\n"
              "|B| 0.5 [µT]: nie można ocenić, wartości indukcji nie są skończone\r\n");
    EXPECT_EQ(ClearanceSummary({}), "");
}

// The results' summary ends with the clearances of the line as given, after what the report says at its end.
TEST(ClearanceSummary, EndsTheResultsSummary)
{
    const Line line = Read("exercise1-variant1.trasol");
    const LineSolver solver(line);
    const LineResults results = ComputeResults(solver, false);
    const std::string expected = engine::Windows1250ToUtf8(ResultsSummary(line, results.given)) +
                                 ClearanceSummary(ComputeClearances(solver, results.given));
    EXPECT_EQ(engine::Windows1250ToUtf8(ResultsSummaryText(line, results)), expected);
    EXPECT_NE(expected.find("|E| 1 [kV/m]: od osi w lewo "), std::string::npos);
}

}  // namespace
}  // namespace line
