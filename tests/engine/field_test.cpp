#include "engine/field.h"

#include <cmath>
#include <cstddef>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// The phase voltage is the line voltage over √3, and B leads with a positive imaginary part:
// 110/√3 · √3/2 = 55. B and C must be exact conjugates.
TEST(MakePhaseVoltages, ThreePhasesTurnedBy120Degrees)
{
    const PhaseVoltages v = MakePhaseVoltages(110);
    const double Uph = 110 / std::sqrt(3.0);
    EXPECT_EQ(v.A.re, Uph);
    EXPECT_EQ(v.A.im, 0.0);
    EXPECT_EQ(v.B.re, -Uph / 2);
    EXPECT_EQ(v.C.re, -Uph / 2);
    EXPECT_NEAR(v.B.im, 55.0, 1e-12);
    EXPECT_NEAR(v.C.im, -55.0, 1e-12);
    EXPECT_EQ(v.B.im, -v.C.im);
}

TEST(ComputeCharges, SingleConductorCarriesItsPotentialOverItsCoefficient)
{
    ConductorSystem system;
    AddBundle(system, 0, 10, 0.02, 1, 0);
    system.phaseConductorCount = 1;
    PotentialMatrix p = BuildPotentialMatrix(system);
    p.Invert();
    const PhaseVoltages v = MakePhaseVoltages(110);
    const ChargeVector q = ComputeCharges(p, {v.A}, 1, 0);
    ASSERT_EQ(q.size(), 1u);
    // With one wire the system is a plain division by ln(2h/r) = ln(20/0.02) = ln 1000. The charge
    // is thus in scaled units, without the permittivity factor.
    EXPECT_DOUBLE_EQ(q[0].re, v.A.re / std::log(20 / 0.02));
    EXPECT_EQ(q[0].im, 0.0);
}

// The two-block sum equals the full product P⁻¹·V when the wires outside both blocks are at 0 —
// the earth wires too receive a charge.
TEST(ComputeCharges, TwoBlocksGiveTheFullProductAndChargeTheEarthWires)
{
    ConductorSystem system;
    AddBundle(system, 5, 20, 0.01, 1, 0);
    AddBundle(system, 3, 14, 0.01, 1, 0);
    AddBundle(system, 8, 14, 0.01, 1, 0);
    AddEarthWire(system, 2, 26, 0.01);
    MirrorCircuit(system);
    PotentialMatrix p = BuildPotentialMatrix(system);
    p.Invert();
    const PhaseVoltages ph = MakePhaseVoltages(220);
    const PotentialVector V = {ph.A, ph.C, ph.B, {}, ph.A, ph.B, ph.C, {}};
    const ChargeVector q = ComputeCharges(p, V, 3, 4);
    for (int i = 1; i <= 8; ++i) {
        // The full product, with the 1-based matrix against the 0-based voltages. The {} entries,
        // wires 4 and 8, are the earth wires at zero potential.
        Phasor full;
        for (int j = 1; j <= 8; ++j) {
            full.re += p(i, j) * V[j - 1].re;
            full.im += p(i, j) * V[j - 1].im;
        }
        EXPECT_NEAR(q[i - 1].re, full.re, 1e-12) << i;
        EXPECT_NEAR(q[i - 1].im, full.im, 1e-12) << i;
    }
    // Indices 3 and 7 are the earth wires: at zero potential, yet charged by the phases around
    // them.
    EXPECT_GT(std::hypot(q[3].re, q[3].im), 0.1);
    EXPECT_GT(std::hypot(q[7].re, q[7].im), 0.1);
}

TEST(ComputeFieldProfile, PointsRunFromMinus49StepsToPlus50)
{
    ConductorSystem system;
    AddBundle(system, 0, 10, 0.01, 1, 0);
    const FieldProfile one = ComputeFieldProfile(system, {{1, 0}}, 1.0);
    // Point k lies at (k − 50) · step, so the row is not centred: 49 points to the left of x = 0
    // and 50 to the right. Halving the step halves the span.
    EXPECT_EQ(one.x[0], -49.0);
    EXPECT_EQ(one.x[ProfileCentreIndex - 1], 0.0);
    EXPECT_EQ(one.x[ProfilePointCount - 1], 50.0);
    const FieldProfile half = ComputeFieldProfile(system, {{1, 0}}, 0.5);
    EXPECT_EQ(half.x[0], -24.5);
    EXPECT_EQ(half.x[99], 25.0);
}

// A single line charge q over the ground: under it Ey = q·(1/(y − h) + 1/(y + h)) and Ex = 0; beside
// it both follow the image formula.
TEST(ComputeFieldProfile, FieldOfOneLineChargeAndItsImage)
{
    ConductorSystem system;
    AddBundle(system, 0, 10, 0.01, 1, 0);
    // The charge 3 + 4j has modulus 5. The profile holds magnitudes, so the factor is 5 and the
    // sign of gx is dropped.
    const FieldProfile f = ComputeFieldProfile(system, {{3, 4}}, 1.0);
    const double h = ProfileHeight;
    EXPECT_NEAR(f.Ey[49], 5 * (1 / (10 - h) + 1 / (10 + h)), 1e-14);
    EXPECT_EQ(f.Ex[49], 0.0);
    const double dx = 0 - 10.0;  // point k = 60 lies at x = 10
    const double gx = dx / (dx * dx + (10 - h) * (10 - h)) - dx / (dx * dx + (10 + h) * (10 + h));
    EXPECT_NEAR(f.Ex[59], 5 * std::abs(gx), 1e-14);
}

TEST(ComputeFieldProfile, WireAtACalculationPointSpoilsThatPointOnly)
{
    ConductorSystem system;
    // The wire sits exactly on point 50, at distance 0. The result there must stay recognisably
    // non-finite, and the neighbours must be unaffected.
    AddBundle(system, 0, ProfileHeight, 0.01, 1, 0);
    const FieldProfile f = ComputeFieldProfile(system, {{1, 0}}, 1.0);
    EXPECT_FALSE(std::isfinite(f.Ex[49]) && std::isfinite(f.Ey[49]));
    EXPECT_TRUE(std::isfinite(f.Ey[48]));
    EXPECT_TRUE(std::isfinite(f.Ey[50]));
}

// Several sets of real charges at once: one conductor's field is worked by hand, and every set is the real
// part of the complex sums of its charges, bit for bit, as the comparison of a line's phasings needs.
TEST(FieldGeometry, RealChargesSideBySideSumAsTheComplexOnes)
{
    ConductorSystem system;
    AddBundle(system, 0, 10, 0.01, 1, 0);
    AddBundle(system, 3.3, 14.7, 0.01, 1, 0);
    AddBundle(system, -7.1, 12.2, 0.01, 1, 0);
    const FieldGeometry geometry(system, 0.7);
    // Row i: conductor i + 1's charge in each of the four sets.
    const std::vector<double> q = {2.0, 0.0, -1.25, 0.3,
                                   0.0, 0.0, 4.5, -0.7,
                                   0.0, 0.0, 0.125, 1.9};
    const std::vector<RealFieldComponents> sets = geometry.RealComponents(q, 4);
    ASSERT_EQ(sets.size(), 4u);

    const double h = ProfileHeight;
    const double dx = 0 - geometry.x()[59];
    const double gx = dx / (dx * dx + (10 - h) * (10 - h)) - dx / (dx * dx + (10 + h) * (10 + h));
    EXPECT_NEAR(sets[0].x[59], -2 * gx, 1e-15);
    EXPECT_NEAR(sets[0].y[49], -2 * (1 / (10 - h) + 1 / (10 + h)), 1e-14);
    for (std::size_t k = 0; k < ProfilePointCount; ++k) {
        EXPECT_EQ(sets[1].x[k], 0.0);
        EXPECT_EQ(sets[1].y[k], 0.0);
    }
    for (std::size_t set = 0; set < sets.size(); ++set) {
        const FieldComponents complex = geometry.Components({{q[set], 0}, {q[4 + set], 0}, {q[8 + set], 0}});
        EXPECT_EQ(sets[set].x, complex.xRe) << set;
        EXPECT_EQ(sets[set].y, complex.yRe) << set;
    }
    // Charges that do not fill the rows sum nothing.
    for (const RealFieldComponents& set : geometry.RealComponents(std::vector<double>(11, 1.0), 4))
        EXPECT_EQ(set.x, RealFieldComponents{}.x);
}

TEST(ProfileMaximum, LargestEyKeepingTheFirstOfEqualValues)
{
    FieldProfile f;
    f.Ey.fill(1.0);
    f.Ey[10] = 3.0;
    f.Ey[70] = 3.0;
    // Ex is larger than Ey everywhere, to show that it has no part in the maximum.
    f.Ex.fill(50.0);
    EXPECT_EQ(ProfileMaximum(f), 3.0);
    // The first point takes part in the search too.
    f.Ey[0] = 7.0;
    EXPECT_EQ(ProfileMaximum(f), 7.0);
}

}  // namespace
}  // namespace engine
