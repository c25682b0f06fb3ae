#include "line/line_phasings.h"

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

namespace line {
namespace {

// A double-circuit line whose two vertical circuits mirror each other, both carrying A, B, C from the
// top down: equal phases face each other, their fields add up under the line, and this is the worst
// order. Reversing one circuit (C, B, A from the top) puts opposite phases side by side, whose fields
// largely cancel: the best order.
Line MirroredColumns()
{
    Line line;
    line.step = 0.5;
    line.circuits.push_back({"", 400, 0.014, 1, 0.0, {{{6.0, 26.0}, {6.0, 21.0}, {6.0, 16.0}}}});
    line.circuits.push_back({"", 400, 0.014, 1, 0.0, {{{-6.0, 26.0}, {-6.0, 21.0}, {-6.0, 16.0}}}});
    line.earthWires.push_back({{0.0, 32.0}, 0.008});
    return line;
}

TEST(ComparePhasings, MirroredCircuitsAreBestReversedAndWorstAlike)
{
    const LineSolver solver(MirroredColumns());
    const PhasingComparison comparison = ComparePhasings(solver);
    EXPECT_EQ(comparison.phasingCount, 36);
    EXPECT_EQ(comparison.variedCircuits, 2);
    ASSERT_GE(comparison.ranked.size(), 2u);

    // The given order and the five that turn or exchange every phase alike give one field.
    const PhasingResult& worst = comparison.ranked.back();
    EXPECT_TRUE(worst.includesGiven);
    EXPECT_EQ(worst.equals, 6);
    EXPECT_EQ(worst.phasing, GivenPhasing(solver.line()));

    const double reversed = solver.Solve({{2, 1, 0}, {0, 1, 2}}).largestE.value;
    const PhasingResult& best = comparison.ranked.front();
    EXPECT_NEAR(best.largestE.value, reversed, 1e-12 * reversed);
    EXPECT_LT(reversed, 0.5 * worst.largestE.value);

    int total = 0;
    for (std::size_t r = 0; r < comparison.ranked.size(); ++r) {
        const PhasingResult& result = comparison.ranked[r];
        total += result.equals;
        if (r > 0) {
            EXPECT_LE(comparison.ranked[r - 1].largestE.value, result.largestE.value);
        }
        // The comparison adds fields up phase position by phase position; solving the phasing on its own
        // gives the same peak but for rounding, which may pick its mirror image on this symmetric line.
        const Peak solved = solver.Solve(result.phasing).largestE;
        EXPECT_NEAR(result.largestE.value, solved.value, 1e-12 * solved.value) << r;
        EXPECT_EQ(std::abs(result.largestE.x), std::abs(solved.x)) << r;
    }
    EXPECT_EQ(total, 36);
}

// With currents the same results are ranked once more by their largest B, each with the B its phasing
// gives when solved on its own; on the mirrored columns reversing one circuit is the best for B too,
// and the given order the worst.
TEST(ComparePhasings, WithCurrentsRanksByBToo)
{
    Line line = MirroredColumns();
    for (Circuit& circuit : line.circuits) {
        circuit.current = 1000.0;
        circuit.currentAngle = 20.0;
    }
    const LineSolver solver(line);
    const PhasingComparison comparison = ComparePhasings(solver);
    ASSERT_FALSE(comparison.rankedByB.empty());
    EXPECT_EQ(comparison.rankedByB.size(), comparison.ranked.size());
    for (std::size_t r = 0; r < comparison.rankedByB.size(); ++r) {
        const PhasingResult& result = comparison.rankedByB[r];
        ASSERT_TRUE(result.largestB);
        if (r > 0) {
            EXPECT_LE(comparison.rankedByB[r - 1].largestB->value, result.largestB->value);
        }
        const Peak solved = solver.Solve(result.phasing).magnetic->largestB;
        EXPECT_NEAR(result.largestB->value, solved.value, 1e-12 * solved.value) << r;
        EXPECT_EQ(std::abs(result.largestB->x), std::abs(solved.x)) << r;
    }
    const double reversed = solver.Solve({{2, 1, 0}, {0, 1, 2}}).magnetic->largestB.value;
    EXPECT_NEAR(comparison.rankedByB.front().largestB->value, reversed, 1e-12 * reversed);
    EXPECT_TRUE(comparison.rankedByB.back().includesGiven);
    EXPECT_LT(reversed, 0.8 * comparison.rankedByB.back().largestB->value);
}

// Over a span of heights each phasing is ranked by its largest field over the span: at each point the largest of
// the line computed at each height of the span on its own, one height at a time, and of those points the largest.
TEST(ComparePhasings, OverASpanOfHeightsRanksByTheLargestOverTheSpan)
{
    Line line = MirroredColumns();
    line.heights = {0.3, 2.0};
    for (Circuit& circuit : line.circuits)
        circuit.current = 1000.0;
    const LineSolver solver(line);
    const PhasingComparison comparison = ComparePhasings(solver);
    ASSERT_FALSE(comparison.ranked.empty());
    for (const PhasingResult& result : comparison.ranked) {
        Profile E{};
        Profile B{};
        E.fill(-1.0);
        B.fill(-1.0);
        for (int tenth = 3; tenth <= 20; ++tenth) {
            Line atOneHeight = line;
            atOneHeight.heights.clear();
            atOneHeight.height = tenth / 10.0;
            const LineCase solved = LineSolver(atOneHeight).Solve(result.phasing);
            for (std::size_t k = 0; k < E.size(); ++k) {
                E[k] = std::max(E[k], solved.E[k]);
                B[k] = std::max(B[k], solved.magnetic->profile.B[k]);
            }
        }
        const Profile& x = solver.x();
        const Peak largestE = LargestOf(E, x);
        const Peak largestB = LargestOf(B, x);
        EXPECT_NEAR(result.largestE.value, largestE.value, 1e-12 * largestE.value);
        EXPECT_EQ(std::abs(result.largestE.x), std::abs(largestE.x));
        ASSERT_TRUE(result.largestB);
        EXPECT_NEAR(result.largestB->value, largestB.value, 1e-12 * largestB.value);
        EXPECT_EQ(std::abs(result.largestB->x), std::abs(largestB.x));
    }
}

// Without currents nothing is ranked by B.
TEST(ComparePhasings, WithoutCurrentsNoRankingByB)
{
    const PhasingComparison comparison = ComparePhasings(LineSolver(MirroredColumns()));
    EXPECT_TRUE(comparison.rankedByB.empty());
    for (const PhasingResult& result : comparison.ranked)
        EXPECT_FALSE(result.largestB);
}

// With more than four circuits only the first four are varied; the others keep their order.
TEST(ComparePhasings, VariesTheFirstFourCircuitsOfFive)
{
    Line line;
    line.step = 1.0;
    for (int c = 0; c < 5; ++c)
        line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{-20.0 + 10 * c, 14.0}, {-20.0 + 10 * c, 17.0},
                                                           {-20.0 + 10 * c, 20.0}}}});
    const PhasingComparison comparison = ComparePhasings(LineSolver(line));
    EXPECT_EQ(comparison.phasingCount, 1296);
    EXPECT_EQ(comparison.variedCircuits, 4);
    for (const PhasingResult& result : comparison.ranked)
        EXPECT_EQ(result.phasing[4], (CircuitPhasing{0, 1, 2}));
}

}  // namespace
}  // namespace line
