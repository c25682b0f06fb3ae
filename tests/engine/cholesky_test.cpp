#include "engine/cholesky.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "engine/conductor_system.h"

namespace engine {
namespace {

ConductorSystem SystemOf(const std::vector<Conductor>& wires)
{
    ConductorSystem system(MaxLargeConductors);
    for (const Conductor& wire : wires)
        system.Append(wire);
    return system;
}

// Two wires at 10 m, 2 m apart, both r = 1 cm: p11 = p22 = ln(2·10 / 0.01) = ln 2000 and
// p12 = 0.5·ln((20² + 2²) / 2²) = 0.5·ln 101; P·q = V solved by Cramer's rule.
TEST(CholeskyFactor, SolvesTwoWiresAsCramersRuleDoes)
{
    const CholeskyFactor factor(BuildPotentialMatrix(SystemOf({{0.0, 10.0, 0.01}, {2.0, 10.0, 0.01}})));
    const double p11 = std::log(2000.0);
    const double p12 = 0.5 * std::log(101.0);
    const double det = p11 * p11 - p12 * p12;
    const ChargeVector q = SolveCharges(factor, {{100.0, -50.0}, {0.0, 30.0}});
    ASSERT_EQ(q.size(), 2u);
    const double tolerance = 1e-14 * 100.0 / det * p11;  // rounding of sums of a few terms
    EXPECT_NEAR(q[0].re, (p11 * 100.0 - p12 * 0.0) / det, tolerance);
    EXPECT_NEAR(q[0].im, (p11 * -50.0 - p12 * 30.0) / det, tolerance);
    EXPECT_NEAR(q[1].re, (p11 * 0.0 - p12 * 100.0) / det, tolerance);
    EXPECT_NEAR(q[1].im, (p11 * 30.0 - p12 * -50.0) / det, tolerance);
}

// The largest line a file may hold, 120 wires in five rows: every right-hand side of a solve for
// several at once satisfies P·x = b, P taken as built, not from the factor.
TEST(CholeskyFactor, SolvesEveryRightHandSideOfALargeLine)
{
    std::vector<Conductor> wires;
    for (int i = 0; i < MaxLargeConductors; ++i)
        wires.push_back({-30.0 + 0.5 * (i / 5) + 0.1 * (i % 5), 12.0 + 3.0 * (i % 5), 0.0125});
    const PotentialMatrix P = BuildPotentialMatrix(SystemOf(wires));
    const CholeskyFactor factor(P);
    const int n = P.order();
    ASSERT_EQ(factor.order(), n);
    constexpr int Count = 3;
    // A unit potential on wire 1, every wire at 1, and potentials that alternate in sign along the line.
    auto b = [](int i, int r) { return r == 0 ? (i == 0 ? 1.0 : 0.0) : r == 1 ? 1.0 : (i % 2 ? -220.0 : 127.0); };
    std::vector<double> x(static_cast<std::size_t>(n * Count));
    for (int i = 0; i < n; ++i)
        for (int r = 0; r < Count; ++r)
            x[static_cast<std::size_t>(i * Count + r)] = b(i, r);
    factor.Solve(x, Count);
    for (int r = 0; r < Count; ++r) {
        double largestB = 0.0;
        double largestResidual = 0.0;
        for (int i = 0; i < n; ++i) {
            double sum = 0.0;
            for (int j = 0; j < n; ++j)
                sum += P(i + 1, j + 1) * x[static_cast<std::size_t>(j * Count + r)];
            largestB = std::max(largestB, std::abs(b(i, r)));
            largestResidual = std::max(largestResidual, std::abs(sum - b(i, r)));
        }
        // The coefficients are of order 1 to 10 and the matrix well conditioned (wires far apart for
        // their radii): a backward-stable solve leaves a residual of a few hundred roundings.
        EXPECT_LT(largestResidual, 1e-12 * largestB) << "right-hand side " << r;
    }
}

TEST(CholeskyFactor, LeavesStorageOfTheWrongSizeUntouchedAndReadsMissingPotentialsAsZero)
{
    const CholeskyFactor factor(
        BuildPotentialMatrix(SystemOf({{-3.0, 20.0, 0.01}, {3.0, 20.0, 0.01}, {0.0, 25.0, 0.005}})));
    std::vector<double> wrong = {1.0, 2.0, 3.0, 4.0};
    factor.Solve(wrong, 2);
    EXPECT_EQ(wrong, (std::vector<double>{1.0, 2.0, 3.0, 4.0}));
    factor.Solve(wrong, 0);
    EXPECT_EQ(wrong, (std::vector<double>{1.0, 2.0, 3.0, 4.0}));

    const ChargeVector withEarthWire = SolveCharges(factor, {{127.0, 0.0}, {-63.5, 110.0}, {0.0, 0.0}});
    const ChargeVector withoutIt = SolveCharges(factor, {{127.0, 0.0}, {-63.5, 110.0}});
    ASSERT_EQ(withoutIt.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(withoutIt[i].re, withEarthWire[i].re);
        EXPECT_EQ(withoutIt[i].im, withEarthWire[i].im);
    }
}

}  // namespace
}  // namespace engine
