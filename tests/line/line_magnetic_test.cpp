#include <cmath>
#include <cstddef>

#include <gtest/gtest.h>

#include "line/line_computation.h"
#include "line/line_wires.h"

namespace line {
namespace {

Circuit OneCircuit(double current, double angle, int bundle, std::array<Position, PhaseCount> positions)
{
    Circuit circuit{"", 400.0, 0.014, bundle, bundle > 1 ? 0.45 : 0.0, positions};
    circuit.current = current;
    circuit.currentAngle = angle;
    return circuit;
}

// Phase A alone at (0, h) with phases B and C 10⁸ m away: each wire's flux density is μ0·I / (2π·d) =
// 0.2·I / d µT at right angles to d, so |Bx| = 0.2·I·(h − z) / d², |By| = 0.2·I·|x| / d². B and C add
// about 0.2·I·√3 / 10⁸ µT, 3.5·10⁻⁶ µT of 1000 A: the tolerance.
TEST(LineMagneticField, SingleWireGivesMu0IOver2PiD)
{
    const double I = 1000, h = 20, z = 1.5, s = 0.5;
    Line line;
    line.height = z;
    line.step = s;
    line.circuits.push_back(OneCircuit(I, 25.0, 1, {{{0.0, h}, {1e8, h}, {-1e8, h}}}));
    const LineCase computed = ComputeLine(line);
    ASSERT_TRUE(computed.magnetic);
    const engine::MagneticProfile& B = computed.magnetic->profile;
    for (std::size_t k = 0; k < B.x.size(); ++k) {
        const double x = -49 * s + static_cast<double>(k) * s;
        const double d2 = x * x + (h - z) * (h - z);
        EXPECT_NEAR(B.x[k], x, 1e-12) << k;
        EXPECT_NEAR(B.Bx[k], 0.2 * I * (h - z) / d2, 1e-5) << k;
        EXPECT_NEAR(B.By[k], 0.2 * I * std::abs(x) / d2, 1e-5) << k;
        EXPECT_NEAR(B.B[k], 0.2 * I / std::sqrt(d2), 1e-5) << k;
    }
    // Below the wire: 200 / 18.5 µT.
    EXPECT_EQ(computed.magnetic->largestB.x, 0.0);
    EXPECT_NEAR(computed.magnetic->largestB.value, 10.810810810810811, 1e-5);
}

// A phase's current is shared equally by its bundle's wires and lags its voltage by the angle: 1000 A
// at 30° in bundles of four is 250 A a wire at −30° (A), 90° (B) and −150° (C), by hand; earth wires
// carry none. A phasing hangs the currents with their phases: C B A puts C's current on position A.
TEST(LineMagneticField, WireCurrentsFollowBundleAngleAndPhasing)
{
    Line line;
    line.circuits.push_back(OneCircuit(1000.0, 30.0, 4, {{{-6.0, 20.0}, {0.0, 20.0}, {6.0, 20.0}}}));
    line.earthWires.push_back({{0.0, 30.0}, 0.008});
    const LineSolver solver(line);
    struct Expected {
        double re, im;
    };
    const std::array<Expected, PhaseCount> perPhase = {{{216.50635094610965, -125.0},
                                                        {0.0, 250.0},
                                                        {-216.50635094610965, -125.0}}};
    for (const Phasing& phasing : {Phasing{{0, 1, 2}}, Phasing{{2, 1, 0}}, Phasing{{1, 2, 0}}}) {
        const LineCase solved = solver.Solve(phasing);
        ASSERT_TRUE(solved.magnetic);
        const engine::CurrentVector& I = solved.magnetic->I;
        ASSERT_EQ(I.size(), 13u);
        for (std::size_t i = 0; i < 12; ++i) {
            const Expected& wanted = perPhase[static_cast<std::size_t>(phasing[0][i / 4])];
            EXPECT_NEAR(I[i].re, wanted.re, 1e-12) << "wire " << i + 1;
            EXPECT_NEAR(I[i].im, wanted.im, 1e-12) << "wire " << i + 1;
        }
        EXPECT_EQ(I[12].re, 0.0);
        EXPECT_EQ(I[12].im, 0.0);
    }
}

// Two circuits mirrored in the line axis, each phase above the next: with the same phasing on both the
// like phases lie side by side and their fields add far out; hung in reverse (C B A on the right) each
// phase faces another and the fields largely cancel, so the largest B and B everywhere are lower.
TEST(LineMagneticField, MirroredDoubleCircuitIsLowerWithReversedPhasing)
{
    Line line;
    line.circuits.push_back(OneCircuit(800.0, 10.0, 2, {{{-6.0, 32.0}, {-7.0, 26.0}, {-6.0, 20.0}}}));
    line.circuits.push_back(OneCircuit(800.0, 10.0, 2, {{{6.0, 32.0}, {7.0, 26.0}, {6.0, 20.0}}}));
    const LineSolver solver(line);
    const LineCase same = solver.Solve({{0, 1, 2}, {0, 1, 2}});
    const LineCase reversed = solver.Solve({{0, 1, 2}, {2, 1, 0}});
    ASSERT_TRUE(same.magnetic && reversed.magnetic);
    EXPECT_LT(reversed.magnetic->largestB.value, 0.8 * same.magnetic->largestB.value);
    for (std::size_t k = 0; k < engine::ProfilePointCount; ++k)
        EXPECT_LT(reversed.magnetic->profile.B[k], same.magnetic->profile.B[k]) << "x = " << same.magnetic->profile.x[k];
}

// A line whose circuits give no current computes no magnetic field, and its electric field is the
// same to the last bit as the same line's with currents.
TEST(LineMagneticField, NothingWithoutCurrents)
{
    Line line;
    line.circuits.push_back(OneCircuit(500.0, 0.0, 1, {{{-5.0, 20.0}, {0.0, 20.0}, {5.0, 20.0}}}));
    const LineCase withCurrents = ComputeLine(line);
    line.circuits[0].current.reset();
    const LineCase without = ComputeLine(line);
    EXPECT_FALSE(HasCurrents(line));
    EXPECT_FALSE(without.magnetic);
    ASSERT_TRUE(withCurrents.magnetic);
    for (std::size_t k = 0; k < engine::ProfilePointCount; ++k) {
        EXPECT_EQ(without.profile.Ex[k], withCurrents.profile.Ex[k]);
        EXPECT_EQ(without.profile.Ey[k], withCurrents.profile.Ey[k]);
    }
}

// A circuit that gives a current of 0 carries none but has one: the line's field is computed, and 0.
TEST(LineMagneticField, AZeroCurrentIsGivenAndGivesZero)
{
    Line line;
    line.circuits.push_back(OneCircuit(0.0, 0.0, 1, {{{-5.0, 20.0}, {0.0, 20.0}, {5.0, 20.0}}}));
    const LineCase computed = ComputeLine(line);
    ASSERT_TRUE(computed.magnetic);
    for (const double B : computed.magnetic->profile.B)
        EXPECT_EQ(B, 0.0);
}

}  // namespace
}  // namespace line
