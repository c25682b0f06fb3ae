/*
 * Checks the text of the calculation report against literal lines, down to tabs, decimals and CR
 * LF line ends. A fixture runs the whole computation afresh for each of its tests: wires give a
 * potential matrix, its inverse and the voltages give the charges, and the charges give the field
 * profile. Two further tests build one small system each, for the short wire format and for
 * results that are not numbers.
 */
#include "engine/report.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "split.h"

namespace engine {
namespace {

// Exercise 1's eight wires: one side as entered and its mirror image.
struct EightWires : testing::Test {
    EightWires()
    {
        AddBundle(system, 5, 20, 0.01, 1, 0);
        AddBundle(system, 3, 14, 0.01, 1, 0);
        AddBundle(system, 8, 14, 0.01, 1, 0);
        AddEarthWire(system, 2, 26, 0.01);
        system.phaseConductorCount = 3;
        // Adds wires 5 to 8 at the negated x of wires 1 to 4, so the earth wire at x = 2 returns
        // as wire 8 at x = -2.
        MirrorCircuit(system);
        PotentialMatrix p = BuildPotentialMatrix(system);
        p.Invert();
        const PhaseVoltages ph = MakePhaseVoltages(220);
        // One entry per wire, in wire order: three phases and a zero for the earth wire, then the
        // same for the mirrored side. A rated 220 kV gives wire 1 220 / √3 = 127.017059 kV.
        V = {ph.A, ph.B, ph.C, {}, ph.A, ph.B, ph.C, {}};
        q = ComputeCharges(p, V, 3, 4);
        profile = ComputeFieldProfile(system, q, 0.5);
    }
    ConductorSystem system;
    PotentialVector V;
    ChargeVector q;
    FieldProfile profile;
};

TEST_F(EightWires, SectionsFollowTheHeaderInTheirLineStructure)
{
    const std::string header = "NAGŁÓWEK\r\n\r\n";
    const std::string report = ResultReport(header, system, ConductorFormat::Full, V, q, profile);
    // Stops the test here if the header is missing, as substr below throws on a report shorter
    // than the header.
    ASSERT_EQ(report.rfind(header, 0), 0u);
    const auto lines = testing_support::Split(report.substr(header.size()), "\r\n");
    // The sections take 10 + 12 + 12 + 105 lines, the blank lines before a title counted with it.
    // The 105 are five lines of heading and 100 points from x = -24.5 to 25.0 in steps of 0.5.
    ASSERT_EQ(lines.size(), 139u + 1) << "139 lines, the last ending in CR LF, nothing after it";
    EXPECT_EQ(lines.back(), "");

    EXPECT_EQ(lines[0], "Współrzędne i promienie przewodów");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], "przewód nr 1: x = 5.000000 [m] y = 20.000000 [m] r = 0.010000 [m]");
    EXPECT_EQ(lines[9], "przewód nr 8: x = -2.000000 [m] y = 26.000000 [m] r = 0.010000 [m]");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 10, lines.begin() + 14),
                testing::ElementsAre("", "", "Zespolone potencjały przewodów", ""));
    EXPECT_THAT(lines[14], testing::StartsWith("V(1) = 127.017059\t0.000000 [kV]"));
    EXPECT_EQ(lines[17], "V(4) = 0.000000\t0.000000 [kV]");
    EXPECT_EQ(lines[21], "V(8) = 0.000000\t0.000000 [kV]");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 22, lines.begin() + 26),
                testing::ElementsAre("", "", "Zespolone ładunki przewodów", ""));
    EXPECT_THAT(lines[26], testing::MatchesRegex(R"(Q\(1\) = -?[0-9.]+e-0[0-9]	-?[0-9.e-]+ \[C/m\])"));
    // The figures of this layout (exercise 1's worked layout, variant 1) as the independent model of
    // tests/reference/reference_model.py reports them.
    EXPECT_EQ(lines[26], "Q(1) = 1.07145e-09\t-1.86007e-11 [C/m]");
    EXPECT_THAT(std::vector<std::string>(lines.begin() + 34, lines.begin() + 39),
                testing::ElementsAre("", "", "Składowe wektora natężenia pola elektrycznego", "",
                                     "x [m]\t Ex[kV/m]\t\t  Ey[kV/m]"));
    EXPECT_THAT(lines[39], testing::StartsWith("-24.5\t "));
    EXPECT_THAT(lines[138], testing::StartsWith("25.0\t "));
    EXPECT_THAT(lines[138], testing::MatchesRegex(R"(25\.0	 [0-9]+\.[0-9]{6}	[0-9]+\.[0-9]{6})"));
    EXPECT_EQ(lines[138], "25.0\t 0.054332\t0.285171");
}

TEST_F(EightWires, ChargesArePrintedInCoulombPerMetre)
{
    // The computed charges are not yet in C/m: both parts are divided by 1.8e10 for printing.
    const std::string section = ChargeSection(system, q);
    char expected[64];
    std::snprintf(expected, sizeof expected, "Q(1) = %g\t%g [C/m]\r\n", q[0].re / 1.8e10, q[0].im / 1.8e10);
    EXPECT_NE(section.find(expected), std::string::npos) << section;
}

TEST(ConductorSection, ShortFormatHasOneDecimalForPositionsAndFourForRadii)
{
    ConductorSystem system;
    // Four wires 0.4 m apart stand 0.2 m either side of the centre (-10, 20), numbered left to
    // right, the lower pair first.
    AddBundle(system, -10, 20, 0.01, 4, 0.4);
    EXPECT_EQ(ConductorSection(system, ConductorFormat::Short),
              "Współrzędne i promienie przewodów\r\n\r\n"
              "przewód nr 1: x = -10.2 [m] y = 19.8 [m] r = 0.0100 [m]\r\n"
              "przewód nr 2: x = -9.8 [m] y = 19.8 [m] r = 0.0100 [m]\r\n"
              "przewód nr 3: x = -10.2 [m] y = 20.2 [m] r = 0.0100 [m]\r\n"
              "przewód nr 4: x = -9.8 [m] y = 20.2 [m] r = 0.0100 [m]\r\n");
}

TEST(ResultReport, NonFiniteValuesArePrintedAsTheCLibraryWritesThem)
{
    ConductorSystem system;
    // A wire of radius 0 at height 0 leaves the matrix without a finite inverse, and that carries
    // through to charges and field.
    AddBundle(system, 0, 0, 0, 1, 0);
    system.phaseConductorCount = 1;
    PotentialMatrix p = BuildPotentialMatrix(system);
    p.Invert();
    const PotentialVector V = {MakePhaseVoltages(0).A};
    const ChargeVector q = ComputeCharges(p, V, 1, 0);
    const std::string report = ResultReport("", system, ConductorFormat::Full, V, q, ComputeFieldProfile(system, q, 0));
    // The minus belongs to the expected text: the C library prints it for a NaN whose sign bit is
    // set.
    EXPECT_THAT(report, testing::HasSubstr("Q(1) = -nan\t-nan [C/m]\r\n"));
    EXPECT_THAT(report, testing::HasSubstr("\r\n0.0\t -nan\t-nan\r\n"));
}

}  // namespace
}  // namespace engine
