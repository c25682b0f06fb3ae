// The line check's test of wires that touch, and of calculation points inside a wire, at the edge: a
// distance equal to the sum of the radii touches, one a little longer does not. Every distance below is
// exact in binary (dyadic coordinates, a 3-4-5 triangle), so the expectations are worked by hand.

#include "line/line_check.h"

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace line {
namespace {

// About a nanometre (2⁻³⁰ m): far more than the rounding of these distances, yet so little that their
// squares differ by less than a part in a billion.
const double Nudge = std::ldexp(1.0, -30);

// Two circuits, the second the first moved by (dx, dy): each of its phases lies that far from the same
// phase of the first, and some 5 m from the others.
Line TwoCircuits(double radius, int bundle, double spacing, double dx, double dy)
{
    Line line;
    line.step = 0.5;
    const std::array<Position, PhaseCount> first = {{{0.0, 20.0}, {0.0, 25.0}, {0.0, 30.0}}};
    std::array<Position, PhaseCount> second = first;
    for (Position& at : second)
        at = {at.x + dx, at.y + dy};
    line.circuits.push_back({"", 400, radius, bundle, spacing, first});
    line.circuits.push_back({"", 400, radius, bundle, spacing, second});
    return line;
}

const std::vector<std::string> EachPhaseTouches = {
    "circuit 2, A: a wire touches or overlaps a wire of circuit 1, A",
    "circuit 2, B: a wire touches or overlaps a wire of circuit 1, B",
    "circuit 2, C: a wire touches or overlaps a wire of circuit 1, C",
};

struct EdgeCase {
    const char* name;
    Line line;
    std::vector<std::string> problems;  // in English, as ProblemText gives them
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

class TouchingWires : public testing::TestWithParam<EdgeCase> {};

TEST_P(TouchingWires, AtTheSumOfTheRadiiTouchAndJustBeyondItDoNot)
{
    std::vector<std::string> problems;
    for (const LineProblem& problem : CheckLine(GetParam().line))
        problems.push_back(ProblemText(problem, Language::English));
    EXPECT_EQ(problems, GetParam().problems);
}

// A wire of radius 0.5 m centred 0.5 m above the calculation point x = 0 at the height 2 m.
Line WireOverThePoint(double y)
{
    Line line = TwoCircuits(0.5, 1, 0.0, 10.0, 0.0);
    line.circuits.pop_back();
    line.height = 2.0;
    line.circuits[0].positions[2] = {0.0, y};
    return line;
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TouchingWires,
    testing::Values(
        // Side by side, radii 0.3125 m: centres 0.625 m apart touch, a nudge further apart do not, a
        // nudge closer overlap.
        EdgeCase{"side_by_side_touching", TwoCircuits(0.3125, 1, 0.0, 0.625, 0.0), EachPhaseTouches},
        EdgeCase{"side_by_side_apart", TwoCircuits(0.3125, 1, 0.0, 0.625 + Nudge, 0.0), {}},
        EdgeCase{"side_by_side_overlapping", TwoCircuits(0.3125, 1, 0.0, 0.625 - Nudge, 0.0), EachPhaseTouches},
        // On a slant, 0.375 m across and 0.5 m up: 0.625 m, a 3-4-5 triangle.
        EdgeCase{"slanted_touching", TwoCircuits(0.3125, 1, 0.0, 0.375, 0.5), EachPhaseTouches},
        EdgeCase{"slanted_apart", TwoCircuits(0.3125, 1, 0.0, 0.375 + Nudge, 0.5), {}},
        EdgeCase{"slanted_a_millimetre_apart", TwoCircuits(0.3125, 1, 0.0, 0.376, 0.5), {}},
        EdgeCase{"slanted_a_millimetre_into", TwoCircuits(0.3125, 1, 0.0, 0.374, 0.5), EachPhaseTouches},
        // Bundles of two 0.5 m wide, radius 0.125 m: the first's right wire at x = 0.25 m, the second's
        // left wire 0.25 m from it when the bundles' centres are 0.75 m apart.
        EdgeCase{"bundles_touching", TwoCircuits(0.125, 2, 0.5, 0.75, 0.0), EachPhaseTouches},
        EdgeCase{"bundles_apart", TwoCircuits(0.125, 2, 0.5, 0.75 + Nudge, 0.0), {}},
        // A calculation point on a wire's surface lies inside it; a nudge below the surface it does not.
        EdgeCase{"point_on_the_surface", WireOverThePoint(2.5),
                 {"circuit 1, C: the calculation point x = 0 m at the height 2 m lies inside a wire"}},
        EdgeCase{"point_below_the_surface", WireOverThePoint(2.5 + Nudge), {}}),
    [](const testing::TestParamInfo<EdgeCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace line
