// The engine's pieces put together as the M52 double-circuit exercise does, before any dialog exists.

#include <cmath>

#include <gtest/gtest.h>

#include "engine/conductor_system.h"
#include "engine/field.h"

namespace engine {
namespace {

// Two three-phase circuits, each with an earth wire, the second being the mirror image of the
// first. The constructor's order is needed: the wires of one side, then the mirroring, then the
// matrix, which has to cover all eight wires.
struct M52Layout : testing::Test {
    M52Layout()
    {
        AddBundle(system, 5, 20, 0.01, 1, 0);
        AddBundle(system, 3, 14, 0.01, 1, 0);
        AddBundle(system, 8, 14, 0.01, 1, 0);
        AddEarthWire(system, 2, 26, 0.01);
        system.phaseConductorCount = 3;
        MirrorCircuit(system);
        inverse = BuildPotentialMatrix(system);
        inverse.Invert();
    }

    // The 3 and 4 are the phase wires per circuit and the offset of the second one, so the
    // voltages used are those of wires 1–3 and 5–7. Points are 0.5 m apart.
    FieldProfile Profile(const PotentialVector& V) const
    {
        return ComputeFieldProfile(system, ComputeCharges(inverse, V, 3, 4), 0.5);
    }

    ConductorSystem system;
    PotentialMatrix inverse;
    PhaseVoltages ph = MakePhaseVoltages(220);
};

// Profile point k is at index k − 1; x = 0 is point 50, and ±t are points 50 ± t/s.
void ExpectSymmetricAboutTheAxis(const FieldProfile& f)
{
    for (int t = 1; t <= 49; ++t) {
        EXPECT_NEAR(f.Ey[49 + t], f.Ey[49 - t], 1e-12) << t;
        EXPECT_NEAR(f.Ex[49 + t], f.Ex[49 - t], 1e-12) << t;
    }
}

TEST_F(M52Layout, MirrorSymmetricPhasesGiveNoHorizontalFieldOnTheAxis)
{
    const FieldProfile f = Profile({ph.A, ph.B, ph.C, {}, ph.A, ph.B, ph.C, {}});
    ExpectSymmetricAboutTheAxis(f);
    EXPECT_NEAR(f.Ex[49], 0.0, 1e-12);
    EXPECT_NEAR(ProfileMaximum(f), 1.53, 0.005);
    EXPECT_EQ(ProfileMaximum(f), f.Ey[49]) << "largest on the axis";
}

TEST_F(M52Layout, SwappedPhasesOnOneSideLowerTheField)
{
    // Exchanging B and C equals taking complex conjugates, as A is real and B and C are
    // conjugates. The mirrored line therefore has conjugate voltages and the same magnitudes, so
    // the profile stays symmetric although Ex no longer cancels on the axis.
    const FieldProfile f = Profile({ph.A, ph.C, ph.B, {}, ph.A, ph.B, ph.C, {}});
    ExpectSymmetricAboutTheAxis(f);
    EXPECT_NEAR(f.Ex[49], 0.13, 0.005);
    EXPECT_NEAR(ProfileMaximum(f), 1.35, 0.005);
    EXPECT_EQ(ProfileMaximum(f), f.Ey[49]);
}

}  // namespace
}  // namespace engine
