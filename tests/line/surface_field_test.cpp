#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "line/line_computation.h"
#include "line/line_report.h"
#include "line/line_wires.h"
#include "line/surface_field.h"

namespace line {
namespace {

// Phase A alone at (0, h), phases B and C 10⁸ m away (their coefficients with A are about 2h² / 10¹⁶,
// their fields at A about q / 10⁸ of q / r: far below the tolerance). By hand, A's reduced charge is
// q = Uph / ln(2h / r), Uph = U / √3, and its line charge λ = 2π ε0·q gives λ / (2π ε0 r) = q / r on its
// surface; the image −q at −h gives q / (2h − r) at the wire's lowest point (θ = 270°, one of the 72),
// normal to it, which the charge it draws onto the surface doubles: the largest surface field is
// q·(1/r + 2/(2h − r)) kV/m.
TEST(SurfaceField, SingleWireGivesChargeOverTwoPiEpsilonR)
{
    struct Case {
        double voltage, radius, height;
    };
    for (const Case& c : {Case{400.0, 0.014, 20.0}, Case{110.0, 0.0086, 12.0}, Case{750.0, 0.03, 5.0}}) {
        Line line;
        line.circuits.push_back({"", c.voltage, c.radius, 1, 0.0, {{{0.0, c.height}, {1e8, c.height}, {-1e8, c.height}}}});
        const LineSolver solver(line);
        const LineCase solved = solver.Solve(GivenPhasing(line));
        const SurfaceField field = ComputeSurfaceField(line, solver.wires(), solved);

        const double q = c.voltage / std::sqrt(3.0) / std::log(2 * c.height / c.radius);
        const double expected = q * (1 / c.radius + 2 / (2 * c.height - c.radius)) / 100;  // kV/cm
        ASSERT_EQ(field.wires.size(), 3u);
        EXPECT_EQ(field.wires[0].phase, 0);
        EXPECT_EQ(field.wires[0].wire, 1);
        EXPECT_NEAR(field.wires[0].gradient, expected, 1e-9 * expected) << c.voltage;
    }
}

// n sub-conductors of radius r on a circle of radius R, each with the same reduced charge q, 1000 m up so
// that the ground takes part by under r / 500 of the field: the mean field on a sub-conductor's surface is
// q / r (Gauss), and Markt and Mengele's g_max = g_av·(1 + (n − 1)·r / R) is known to hold within a few
// tenths of a per cent for bundles as overhead lines have them: 2 % is the tolerance.
TEST(SurfaceField, BundleLargestFollowsMarktMengele)
{
    struct Case {
        int n;
        double radius, spacing;
    };
    for (const Case& c : {Case{2, 0.0135, 0.4}, Case{3, 0.0135, 0.4}, Case{4, 0.0159, 0.45}, Case{6, 0.02, 0.6},
                          Case{8, 0.0135, 0.5}}) {
        engine::ConductorSystem system(MaxWires);
        AddLineBundle(system, {0.0, 1000.0}, c.radius, c.n, c.spacing);
        ASSERT_EQ(system.size(), c.n);
        const double q = 20.0;
        const engine::ChargeVector charges(static_cast<std::size_t>(c.n), engine::Phasor{q, 0.0});
        const double R = c.n == 2 ? c.spacing / 2
                         : c.n == 4 ? c.spacing / std::sqrt(2.0)
                                    : c.spacing / (2 * std::sin(std::numbers::pi / c.n));
        const double expected = q / c.radius * (1 + (c.n - 1) * c.radius / R) / 100;
        for (int i = 1; i <= c.n; ++i)
            EXPECT_NEAR(SurfaceGradient(system, charges, i), expected, 0.02 * expected) << c.n << " wire " << i;
    }
}

// A charge's phase does not change the surface field: a complex charge's field is the modulus of the real
// one's scaled, q·e^{jφ} giving |q|·(1/r + 2/(2h − r)) for a wire over the ground.
TEST(SurfaceField, ComplexChargeGivesItsModulus)
{
    engine::ConductorSystem system(MaxWires);
    system.Append({3.0, 15.0, 0.01});
    const engine::ChargeVector charges = {{30.0, -40.0}};
    EXPECT_NEAR(SurfaceGradient(system, charges, 1), 50.0 * (1 / 0.01 + 2 / 29.99) / 100, 1e-9);
}

// Peek's formula by hand (a pocket calculator's figures): 21.2·m·δ·(1 + 0.301 / √(δ·r)), r in cm.
TEST(SurfaceField, PeekOnsetForWorkedRadii)
{
    struct Case {
        double radius, m, delta, onset;
    };
    for (const Case& c : {Case{0.0135, 0.82, 1.0, 21.887491}, Case{0.01, 1.0, 0.9, 25.133738},
                          Case{0.005, 0.82, 0.95, 23.727419}})
        EXPECT_NEAR(CoronaOnset(c.radius, c.m, c.delta), c.onset, 1e-6) << c.radius;
}

// A line that gives the surface factor or the air density ends its report with its wires' surface field and
// each circuit's onset (Peek's by hand for r = 1 cm, m = 1, δ = 0.9: 25.133738 kV/cm); one that gives
// neither has no such section.
TEST(SurfaceField, ReportHasTheSectionWhenTheLineGivesItsAir)
{
    Line line;
    line.circuits.push_back({"", 220.0, 0.01, 1, 0.0, {{{-5.0, 15.0}, {0.0, 15.0}, {5.0, 15.0}}}});
    const std::string onset = engine::Utf8ToWindows1250("próg ulotu = 25.133738 [kV/cm]");
    const std::string heading = engine::Utf8ToWindows1250("Natężenie pola na powierzchni przewodów fazowych");
    EXPECT_EQ(LineReport(line, ComputeLine(line)).find(heading), std::string::npos);

    line.surfaceFactor = 1.0;
    line.airDensity = 0.9;
    const std::string report = LineReport(line, ComputeLine(line));
    EXPECT_NE(report.find(heading), std::string::npos);
    EXPECT_NE(report.find(onset), std::string::npos) << report.substr(report.find(heading));
    EXPECT_TRUE(report.ends_with("\r\n"));
}

}  // namespace
}  // namespace line
