#include "engine/magnetic_field.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

using engine::ConductorSystem;
using engine::CurrentVector;
using engine::MagneticGeometry;
using engine::MagneticProfile;
using engine::Phasor;

ConductorSystem Wires(std::initializer_list<engine::Conductor> wires)
{
    ConductorSystem system;
    for (const engine::Conductor& wire : wires)
        system.Append(wire);
    return system;
}

Phasor Polar(double modulus, double degrees)
{
    const double angle = degrees * std::acos(-1.0) / 180.0;
    return {modulus * std::cos(angle), modulus * std::sin(angle)};
}

// One wire of 1000 A at (0, 20) seen from 1.8 m above the ground: B = μ0·I / (2π·d) = 0.2·1000 / d µT,
// at right angles to d, so |Bx| = B·18.2 / d and |By| = B·|x| / d.
TEST(MagneticField, OneWireGivesMu0IOver2PiD)
{
    const MagneticProfile profile = MagneticGeometry(Wires({{0.0, 20.0, 0.01}}), 0.5, 1.8).Profile({{1000.0, 0.0}});
    EXPECT_NEAR(profile.B[engine::ProfileCentreIndex - 1], 10.989010989010989, 1e-12);  // 200 / 18.2, by hand
    for (int k = 0; k < engine::ProfilePointCount; ++k) {
        const double x = profile.x[k];
        const double d = std::sqrt(x * x + 18.2 * 18.2);
        EXPECT_NEAR(profile.B[k], 200.0 / d, 1e-12) << "x = " << x;
        EXPECT_NEAR(profile.Bx[k], 200.0 / d * 18.2 / d, 1e-12) << "x = " << x;
        EXPECT_NEAR(profile.By[k], 200.0 / d * std::abs(x) / d, 1e-12) << "x = " << x;
    }
}

// A current's phase turns its field's phasor with it and leaves the moduli; the rms resultant of one
// wire's field is its own modulus, whatever the phase.
TEST(MagneticField, APhaseAngleLeavesOneWiresModuli)
{
    const MagneticGeometry geometry(Wires({{3.0, 15.0, 0.01}}), 1.0, 1.0);
    const MagneticProfile inPhase = geometry.Profile({Polar(500.0, 0.0)});
    const MagneticProfile lagging = geometry.Profile({Polar(500.0, -37.0)});
    for (int k = 0; k < engine::ProfilePointCount; ++k)
        EXPECT_NEAR(lagging.B[k], inPhase.B[k], 1e-12);
}

// Far from a balanced three-phase circuit the currents' sum is zero and the field falls as 1 / d²: the
// slope of log B against log d between two far points is −2.
TEST(MagneticField, ABalancedCircuitsFieldFallsAsTheSquareOfTheDistance)
{
    const MagneticGeometry geometry(Wires({{-5.0, 20.0, 0.01}, {0.0, 20.0, 0.01}, {5.0, 20.0, 0.01}}), 40.0, 1.8);
    const MagneticProfile profile =
        geometry.Profile({Polar(1000.0, 0.0), Polar(1000.0, 120.0), Polar(1000.0, -120.0)});
    const int near = engine::ProfileCentreIndex + 49;  // x = 2000 m
    const int far = engine::ProfileCentreIndex + 24;   // x = 1000 m
    const double slope = std::log(profile.B[near] / profile.B[far]) / std::log(profile.x[near] / profile.x[far]);
    EXPECT_NEAR(slope, -2.0, 0.01);
}

// A wire without current adds nothing, even where it stands on a calculation point.
TEST(MagneticField, AnEarthWireWithoutCurrentAddsNothing)
{
    const MagneticProfile alone = MagneticGeometry(Wires({{0.0, 20.0, 0.01}}), 1.0, 1.8).Profile({{800.0, 0.0}});
    const MagneticProfile withEarthWire =
        MagneticGeometry(Wires({{0.0, 20.0, 0.01}, {1.0, 1.8, 0.008}}), 1.0, 1.8).Profile({{800.0, 0.0}, {0.0, 0.0}});
    for (int k = 0; k < engine::ProfilePointCount; ++k) {
        EXPECT_EQ(withEarthWire.B[k], alone.B[k]);
        EXPECT_TRUE(std::isfinite(withEarthWire.B[k]));
    }
}

// Poland's limit of 60 A/m wherever people may be is about 75.4 µT.
TEST(MagneticField, FieldStrengthOfFluxDensity)
{
    EXPECT_NEAR(engine::FieldStrengthOf(75.4), 60.0, 0.01);
    EXPECT_NEAR(engine::FieldStrengthOf(100.0), 79.577, 0.001);  // 100e-6 / (4π·10⁻⁷), by hand
}

}  // namespace
