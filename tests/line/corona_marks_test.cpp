#include "line/corona_marks.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "line/line_computation.h"
#include "line/line_wires.h"

namespace line {
namespace {

// One 400 kV circuit, single wires 8 m apart at 20 m. A wire's own charge sets its surface field, the
// others changing it by a few per cent: q ≈ U / ln(2h / r) with U = 400 / √3 = 231 kV, and the surface
// field q / r. Peek's onset, m = 0.82, δ = 1: 17.38 · (1 + 0.301 / √r[cm]) kV/cm.
//   r = 0.5 cm: q ≈ 231 / ln(8000) = 25.7 kV, 25.7 / 0.005 m = 51 kV/cm; onset 24.8 kV/cm: twice the onset.
//   r = 3 cm:   q ≈ 231 / ln(1333) = 32.1 kV, 32.1 / 0.03 m = 10.7 kV/cm; onset 20.4 kV/cm: half of it.
//   r = 1 cm, 110 kV: q ≈ 63.5 / ln(4000) = 7.7 kV, 7.7 kV/cm; onset 22.6 kV/cm: a third.
// A bundle of two thin wires 0.4 m apart shares the charge: about 25.7 · 1.35 / 2 ≈ 17 kV, 35 kV/cm on a
// 0.5 cm wire, still above the onset.
Line OneCircuit(double voltage, double radius, int bundle)
{
    Line line;
    line.circuits.push_back({"", voltage, radius, bundle, bundle > 1 ? 0.4 : 0.0,
                             {{{-8.0, 20.0}, {0.0, 20.0}, {8.0, 20.0}}}});
    return line;
}

struct CoronaCase {
    const char* name;
    Line line;
    bool marked;  // every phase position, or none
};

class NearCoronaOfALine : public testing::TestWithParam<CoronaCase> {};

TEST_P(NearCoronaOfALine, MarksTheWiresAboveTheShareOfTheirOnsetAsWorkedByHand)
{
    const CoronaCase& c = GetParam();
    const LineSolver solver(c.line);
    const LineCase given = solver.Solve(GivenPhasing(c.line));
    const std::vector<CoronaMark> marks =
        NearCorona(ComputeSurfaceField(c.line, solver.wires(), given), CoronaMarkShare);
    if (!c.marked) {
        EXPECT_TRUE(marks.empty());
        EXPECT_EQ(CoronaWords(marks, CoronaMarkShare), "");
        return;
    }
    ASSERT_EQ(marks.size(), 3u) << "each phase position once, a bundle's wires together";
    for (int phase = 0; phase < 3; ++phase) {
        const CoronaMark& mark = marks[static_cast<std::size_t>(phase)];
        EXPECT_EQ(mark.position, (WirePick{WirePick::Kind::Phase, 0, phase}));
        EXPECT_GT(mark.gradient, mark.onset);
    }
    EXPECT_EQ(CoronaWords(marks, CoronaMarkShare).rfind("Blisko progu ulotu (co najmniej 90 % progu): Tor 1, faza A ", 0), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    HandWorked, NearCoronaOfALine,
    testing::Values(CoronaCase{"ThinWireAt400kV", OneCircuit(400, 0.005, 1), true},
                    CoronaCase{"ThinBundleAt400kV", OneCircuit(400, 0.005, 2), true},
                    CoronaCase{"ThickWireAt400kV", OneCircuit(400, 0.03, 1), false},
                    CoronaCase{"OneCentimetreAt110kV", OneCircuit(110, 0.01, 1), false}),
    [](const testing::TestParamInfo<CoronaCase>& info) { return std::string(info.param.name); });

// The share is where the mark begins: a wire just under it is not marked, one at it is.
TEST(NearCorona, BeginsAtTheShareOfTheOnset)
{
    SurfaceField field;
    field.circuits = {{.largest = 18.0, .mean = 17.0, .onset = 20.0}, {.largest = 17.9, .mean = 17.0, .onset = 20.0}};
    field.wires = {{0, 0, 1, {0, 10}, 18.0}, {0, 0, 2, {0.4, 10}, 17.0}, {0, 1, 1, {5, 10}, 17.9},
                   {1, 2, 1, {-5, 10}, 17.9}};
    const std::vector<CoronaMark> marks = NearCorona(field, 0.9);
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0].position, (WirePick{WirePick::Kind::Phase, 0, 0}));
    EXPECT_EQ(marks[0].gradient, 18.0) << "the bundle's largest";
    EXPECT_EQ(CoronaWords(marks, 0.9), "Blisko progu ulotu (co najmniej 90 % progu): Tor 1, faza A 18.00 kV/cm, 90 % progu "
                                       "20.00 kV/cm.");
}

}  // namespace
}  // namespace line
