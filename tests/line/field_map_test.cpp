#include "line/field_map.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "field_by_hand.h"
#include "line_test_inputs.h"

#include "chart/drawing_pass.h"
#include "line/calculation_range.h"
#include "line/cross_section_field_map.h"
#include "line/cross_section_scale.h"
#include "line/field_map_csv.h"
#include "line/isolines.h"
#include "line/line_file.h"

namespace line {
namespace {

using testing_support::ElectricAt;
using testing_support::MagneticAt;

// A grid of x.size() × y.size() points whose values are given row by row from the bottom.
MapGrid Grid(std::vector<double> x, std::vector<double> y, std::vector<double> values)
{
    return {std::move(x), std::move(y), std::move(values)};
}

struct IsolineCase {
    const char* name;
    MapGrid grid;
    double level;
    std::vector<IsolineSegment> segments;
};

class MarchingSquares : public testing::TestWithParam<IsolineCase> {};

// Every end point worked out by hand: the crossing on an edge lies where the straight line between its
// corners' values meets the level. The values are chosen so that every crossing is exact in binary.
TEST_P(MarchingSquares, GivesTheSegmentsWorkedByHand)
{
    const IsolineCase& c = GetParam();
    EXPECT_EQ(Isoline(c.grid, c.level), c.segments);
}

INSTANTIATE_TEST_SUITE_P(
    HandMadeGrids, MarchingSquares,
    testing::Values(
        // Bottom left above: the bottom edge crossed halfway (3 → 1 at 2), the left edge a quarter of the way up
        // (3 → −1 at 2).
        IsolineCase{"CornerCutOff", Grid({0, 2}, {0, 4}, {3, 1, -1, -1}), 2.0, {{{1, 0}, {0, 1}}}},
        // The same corner below the level and the others above: the same crossings.
        IsolineCase{"CornerBelow", Grid({0, 2}, {0, 4}, {1, 3, 3, 5}), 2.0, {{{1, 0}, {0, 2}}}},
        // The bottom row above, the top below: one line across, from the right edge (6 → 2 at 3, three
        // quarters up) to the left (4 → 0, a quarter up).
        IsolineCase{"Across", Grid({0, 1}, {0, 8}, {4, 6, 0, 2}), 3.0, {{{1, 6}, {0, 2}}}},
        // The left column above: one line up, from the bottom edge to the top.
        IsolineCase{"Up", Grid({0, 4}, {0, 1}, {6, 2, 5, 3}), 4.0, {{{2, 0}, {2, 1}}}},
        // A saddle whose mean is above the level: the two corners above are joined through the cell, the
        // two below cut off.
        IsolineCase{"SaddleJoined", Grid({0, 2}, {0, 2}, {5, 1, 1, 5}), 2.0,
                    {{{1.5, 0}, {2, 0.5}}, {{0.5, 2}, {0, 1.5}}}},
        // The same corners with the mean below: the two corners above are cut off each.
        IsolineCase{"SaddleApart", Grid({0, 2}, {0, 2}, {3, 0, 0, 3}), 2.0,
                    {{{2.0 / 3.0, 0}, {0, 2.0 / 3.0}}, {{2, 4.0 / 3.0}, {4.0 / 3.0, 2}}}},
        // Two cells side by side, the middle column above: a closed cap across both, cell by cell.
        IsolineCase{"TwoCells", Grid({0, 1, 2}, {0, 1}, {0, 4, 0, 0, 4, 0}), 1.0,
                    {{{0.25, 0}, {0.25, 1}}, {{1.75, 0}, {1.75, 1}}}},
        // A wire's axis on a corner: that cell draws nothing, its neighbour still does.
        IsolineCase{"NonFiniteCorner", Grid({0, 1, 2}, {0, 1}, {0, 4, NAN, 0, 4, 0}), 1.0,
                    {{{0.25, 0}, {0.25, 1}}}},
        // Everything below and everything above: no line.
        IsolineCase{"AllBelow", Grid({0, 1}, {0, 1}, {0, 0, 0, 0}), 1.0, {}},
        IsolineCase{"AllAbove", Grid({0, 1}, {0, 1}, {2, 2, 2, 2}), 1.0, {}}),
    [](const testing::TestParamInfo<IsolineCase>& info) { return std::string(info.param.name); });

struct MapLineCase {
    const char* file;
};

class MapOfLine : public testing::TestWithParam<MapLineCase> {};

// The grid spans the calculation points across and the ground to a quarter above the highest wire, on at
// least 200 × 100 points evenly spaced.
TEST_P(MapOfLine, CoversTheComputedRangeFromTheGroundToAboveTheWires)
{
    const Line line = Read(GetParam().file);
    const LineSolver solver(line);
    const FieldMap map = ComputeFieldMap(solver, solver.Solve(GivenPhasing(line)));
    const double s = CalculationStep(line);
    double highest = 0.0;
    for (const Circuit& circuit : line.circuits)
        for (const Position& p : circuit.positions)
            highest = std::max(highest, p.y);
    for (const EarthWire& wire : line.earthWires)
        highest = std::max(highest, wire.position.y);
    ASSERT_EQ(map.E.x.size(), 200u);
    ASSERT_EQ(map.E.y.size(), 100u);
    ASSERT_EQ(map.E.values.size(), 200u * 100u);
    EXPECT_DOUBLE_EQ(map.E.x.front(), -49 * s);
    EXPECT_DOUBLE_EQ(map.E.x.back(), 50 * s);
    EXPECT_EQ(map.E.y.front(), 0.0);
    // The highest bundle's top wire may stand above its centre by half its spacing at most.
    EXPECT_GE(map.E.y.back(), 1.25 * highest);
    EXPECT_LE(map.E.y.back(), 1.25 * (highest + 0.5));
    for (std::size_t c = 1; c < map.E.x.size(); ++c)
        EXPECT_NEAR(map.E.x[c] - map.E.x[c - 1], 99 * s / 199, 1e-12 * s) << c;
}

// Every grid point against the charges' and currents' field summed directly. The map sums the wires in the
// same order through factors formed another way (the wires shifted instead of the points), so the two agree
// to rounding: 1e-9 of the map's largest value, well above the sums' rounding, far below any isoline's
// meaning.
TEST_P(MapOfLine, HoldsTheFieldOfTheChargesAndCurrentsAtEveryPoint)
{
    const Line line = Read(GetParam().file);
    const LineSolver solver(line);
    const LineCase solved = solver.Solve(GivenPhasing(line));
    const FieldMap map = ComputeFieldMap(solver, solved);
    const engine::ConductorSystem& system = solver.wires().system;
    auto largestFinite = [](const std::vector<double>& values) {
        double largest = 0.0;
        for (double v : values)
            largest = std::isfinite(v) ? std::max(largest, v) : largest;
        return largest;
    };
    const double toleranceE = 1e-9 * largestFinite(map.E.values);
    for (std::size_t r = 0; r < map.E.y.size(); ++r)
        for (std::size_t c = 0; c < map.E.x.size(); ++c)
            ASSERT_NEAR(map.E.at(c, r), ElectricAt(system, solved.q, map.E.x[c], map.E.y[r]), toleranceE)
                << "x " << map.E.x[c] << " y " << map.E.y[r];
    ASSERT_EQ(map.B.values.empty(), !HasCurrents(line));
    if (!solved.magnetic)
        return;
    const double toleranceB = 1e-9 * largestFinite(map.B.values);
    for (std::size_t r = 0; r < map.B.y.size(); ++r)
        for (std::size_t c = 0; c < map.B.x.size(); ++c)
            ASSERT_NEAR(map.B.at(c, r), MagneticAt(system, solved.magnetic->I, map.B.x[c], map.B.y[r]), toleranceB)
                << "x " << map.B.x[c] << " y " << map.B.y[r];
}

// The ground row is the profile at the ground: under a line at height 0 the map's first row and the line's
// own profile hold the same field where their points meet (the map's column 0 and 199 are the profile's
// first and last point).
TEST_P(MapOfLine, GroundRowMeetsTheProfileAtTheGround)
{
    Line line = Read(GetParam().file);
    line.height = 0.0;
    const LineSolver solver(line);
    const LineCase solved = solver.Solve(GivenPhasing(line));
    const FieldMap map = ComputeFieldMap(solver, solved);
    const double largest = *std::max_element(solved.E.begin(), solved.E.end());
    EXPECT_NEAR(map.E.at(0, 0), solved.E.front(), 1e-9 * largest);
    EXPECT_NEAR(map.E.at(199, 0), solved.E.back(), 1e-9 * largest);
}

// The map under a cross-section drawing spans the drawing's area, from its left margin to its right one and
// from the ground to its top margin, on 200 × 100 points evenly spaced, and holds the field summed from the
// physics at each of them, to the same 1e-9 of its largest value.
TEST_P(MapOfLine, UnderTheDrawingSpansItsAreaAndHoldsTheFieldThere)
{
    const Line line = Read(GetParam().file);
    const LineSolver solver(line);
    const LineCase solved = solver.Solve(GivenPhasing(line));
    const CrossSectionScale scale(line, 490, 250);
    for (const Field field : {Field::Electric, Field::Magnetic}) {
        const MapGrid grid = CrossSectionFieldMap(solver.wires(), solved, scale, field);
        if (field == Field::Magnetic && !solved.magnetic) {
            EXPECT_TRUE(grid.values.empty());
            continue;
        }
        ASSERT_EQ(grid.x.size(), 200u);
        ASSERT_EQ(grid.y.size(), 100u);
        ASSERT_EQ(grid.values.size(), 200u * 100u);
        EXPECT_NEAR(grid.x.front(), scale.ToMetres(CrossSectionMargins::left, 0).x, 1e-9);
        EXPECT_NEAR(grid.x.back(), scale.ToMetres(490 - CrossSectionMargins::right, 0).x, 1e-9);
        EXPECT_EQ(grid.y.front(), 0.0);
        EXPECT_NEAR(grid.y.back(), scale.ToMetres(0, CrossSectionMargins::top).y, 1e-9);
        double largest = 0.0;
        for (double v : grid.values)
            largest = std::isfinite(v) ? std::max(largest, v) : largest;
        for (std::size_t r = 0; r < grid.y.size(); r += 3)
            for (std::size_t c = 0; c < grid.x.size(); c += 3) {
                const double x = grid.x[c], y = grid.y[r];
                const double expected = field == Field::Electric ? ElectricAt(solver.wires().system, solved.q, x, y)
                                                                 : MagneticAt(solver.wires().system, solved.magnetic->I, x, y);
                ASSERT_NEAR(grid.at(c, r), expected, 1e-9 * largest) << "x " << x << " y " << y;
            }
    }
}

// Under a drawing on a chart's columns the map spans the columns the drawing shows the line in, the chart's
// plot area: columns 10 … 480 with x = 0 on column 245 at 4 pixels a metre are x = −58.75 … 58.75 m, to a
// column's width.
TEST_P(MapOfLine, UnderADrawingOnAChartsColumnsSpansItsPlotArea)
{
    const Line line = Read(GetParam().file);
    ChartGeometry chart;
    chart.plot = {10, 10, 480, 240};
    chart.origin = {245, 120};
    chart.xScale = 4.0;
    const MapGrid grid = CrossSectionGrid(CrossSectionScale(line, 490, 250, chart));
    ASSERT_EQ(grid.x.size(), 200u);
    EXPECT_NEAR(grid.x.front(), -58.75, 0.25);
    EXPECT_NEAR(grid.x.back(), 58.75, 0.25);
}

INSTANTIATE_TEST_SUITE_P(Examples, MapOfLine,
                         testing::Values(MapLineCase{"exercise1-variant1.trasol"},
                                         MapLineCase{"exercise5-variant2.trasol"},
                                         MapLineCase{"double-circuit-400kv.trasol"},
                                         MapLineCase{"eight-circuits-120-wires.trasol"}),
                         [](const testing::TestParamInfo<MapLineCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The CSV's bytes: the header, then the points row by row from the ground, "%.17g" each, LF line ends.
TEST(FieldMapCsv, WritesThePointsRowByRowFromTheGround)
{
    const MapGrid E = Grid({-1.5, 2.0}, {0.0, 0.25}, {1.0, 0.1, 3.0, 1e-20});
    EXPECT_EQ(FieldMapCsv({E, {}}),
              "x,y,E\n"
              "-1.5,0,1\n"
              "2,0,0.10000000000000001\n"
              "-1.5,0.25,3\n"
              "2,0.25,9.9999999999999995e-21\n");
    const MapGrid B = Grid(E.x, E.y, {75.4, 0.0, 200.0, 1.0 / 3.0});
    EXPECT_EQ(FieldMapCsv({E, B}),
              "x,y,E,B\n"
              "-1.5,0,1,75.400000000000006\n"
              "2,0,0.10000000000000001,0\n"
              "-1.5,0.25,3,200\n"
              "2,0.25,9.9999999999999995e-21,0.33333333333333331\n");
}

}  // namespace
}  // namespace line
