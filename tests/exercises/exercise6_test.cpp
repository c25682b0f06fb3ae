#include "exercises/exercise6.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/format.h"
#include "example_inputs.h"
#include "test_support.h"

namespace exercises {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The figures are quoted to two decimals: a tolerance of half a unit in that place.
constexpr double Quoted = 0.005;

struct Exercise6 : testing::Test {
    ExerciseResult Run(const Exercise6Input& in, int variant) { return RunExercise6(in, variant, arrangement, states); }

    test::NoMessageBox noMessageBox;
    CWykres arrangement;
    CWykres states;
};

std::vector<std::string> ConductorLines(const ExerciseResult& result)
{
    return test::LinesStartingWith(test::ReportLines(result.report.value_or("")), "przewód nr ");
}

// Rt = a/√3 ≈ 0.231 above the centre, Rb = a/(2√3) ≈ 0.115 below it, sub-conductors a apart; the
// left bundle is the mirror image, apex first.
TEST_F(Exercise6, PlacesLine1BundlesAsTrianglesWithTheirMirrorImages)
{
    Exercise6Input in = test::FourCircuitExample();
    in.x1A = 10, in.y1A = 30;
    const auto lines = ConductorLines(Run(in, 1));
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_THAT(std::vector(lines.begin(), lines.begin() + 6),
                ElementsAre("przewód nr 1: x = 10.000000 [m] y = 30.230940 [m] r = 0.014000 [m]",
                            "przewód nr 2: x = 10.200000 [m] y = 29.884530 [m] r = 0.014000 [m]",
                            "przewód nr 3: x = 9.800000 [m] y = 29.884530 [m] r = 0.014000 [m]",
                            "przewód nr 4: x = -10.000000 [m] y = 30.230940 [m] r = 0.014000 [m]",
                            "przewód nr 5: x = -10.200000 [m] y = 29.884530 [m] r = 0.014000 [m]",
                            "przewód nr 6: x = -9.800000 [m] y = 29.884530 [m] r = 0.014000 [m]"));
    EXPECT_THAT(std::vector(lines.begin() + 18, lines.end()),
                ElementsAre("przewód nr 19: x = 7.000000 [m] y = 12.000000 [m] r = 0.010000 [m]",
                            "przewód nr 20: x = -7.000000 [m] y = 12.000000 [m] r = 0.010000 [m]",
                            "przewód nr 21: x = 5.000000 [m] y = 15.000000 [m] r = 0.010000 [m]",
                            "przewód nr 22: x = -5.000000 [m] y = 15.000000 [m] r = 0.010000 [m]",
                            "przewód nr 23: x = 3.000000 [m] y = 12.000000 [m] r = 0.010000 [m]",
                            "przewód nr 24: x = -3.000000 [m] y = 12.000000 [m] r = 0.010000 [m]",
                            "przewód nr 25: x = 4.000000 [m] y = 36.000000 [m] r = 0.008000 [m]",
                            "przewód nr 26: x = -4.000000 [m] y = 36.000000 [m] r = 0.008000 [m]"));
}

// The image of x + a/2 is computed as −x − a/2: a sub-conductor on the axis prints as 0 on both sides,
// where negating the right-hand position would print -0.000000.
TEST_F(Exercise6, MirrorsASubConductorOnTheAxisToPlusZero)
{
    Exercise6Input in = test::FourCircuitExample();
    in.x1B = -0.2;
    const auto lines = ConductorLines(Run(in, 1));
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[7], "przewód nr 8: x = 0.000000 [m] y = 24.884530 [m] r = 0.014000 [m]");
    EXPECT_EQ(lines[10], "przewód nr 11: x = 0.000000 [m] y = 24.884530 [m] r = 0.014000 [m]");
}

TEST_F(Exercise6, ABundleOfSideZeroLiesAtItsCentre)
{
    Exercise6Input in = test::FourCircuitExample();
    in.a = 0;
    const auto lines = ConductorLines(Run(in, 1));
    ASSERT_EQ(lines.size(), 26u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[i].substr(lines[i].find(':')), ": x = 6.000000 [m] y = 30.000000 [m] r = 0.014000 [m]");
        EXPECT_EQ(lines[3 + i].substr(lines[3 + i].find(':')), ": x = -6.000000 [m] y = 30.000000 [m] r = 0.014000 [m]");
    }
}

// Variant 3 reverses the right circuit of both lines; the left circuits are the same in every variant.
TEST_F(Exercise6, ReportsTheChosenVariantWithBothLinesEnergised)
{
    const ExerciseResult result = Run(test::FourCircuitExample(), 3);
    ASSERT_TRUE(result.report);
    const auto lines = test::ReportLines(*result.report);
    EXPECT_EQ(lines[0], "ZADANIE NR 6 - do obliczeń przyjęto wariant 3");
    EXPECT_THAT(test::LinesStartingWith(lines, "Liczba przewodów w wiązce"),
                ElementsAre("Liczba przewodów w wiązce = 3", "Liczba przewodów w wiązce = 1"));
    const engine::PhaseVoltages p1 = engine::MakePhaseVoltages(400);
    const engine::PhaseVoltages p2 = engine::MakePhaseVoltages(110);
    std::vector<engine::Phasor> V;
    for (const engine::Phasor v : {p1.C, p1.A, p1.B, p1.B, p1.A, p1.C})
        V.insert(V.end(), 3, v);
    V.insert(V.end(), {p2.C, p2.A, p2.B, p2.B, p2.A, p2.C, {}, {}});
    EXPECT_THAT(test::LinesStartingWith(lines, "V("), ElementsAreArray(test::PotentialLines(V)));
    EXPECT_EQ(test::LinesStartingWith(lines, "przewód nr ").size(), 26u);
    EXPECT_EQ(test::LinesStartingWith(lines, "Q(").size(), 26u);
    const CaseProfile& reported = test::Case(result, "variant3");
    EXPECT_EQ(test::FieldRow(lines, 100),
              engine::Format("25.0\t %f\t%f", reported.profile.Ex[99], reported.profile.Ey[99]));
}

TEST_F(Exercise6, ReturnsTwentyCasesInTheirOrder)
{
    const ExerciseResult result = Run(test::FourCircuitExample(), 1);
    std::vector<std::string> names;
    for (const CaseProfile& c : result.cases)
        names.push_back(c.name);
    std::vector<std::string> expected = {"variant1", "variant2", "variant3", "variant4"};
    for (const char* v : {"variant1", "variant2", "variant3", "variant4"}) {
        for (const char* state : {"Line1ZeroPotential", "Line2ZeroPotential", "Line1ZeroCharge", "Line2ZeroCharge"})
            expected.push_back(std::string(v) + "." + state);
    }
    EXPECT_EQ(names, expected);
}

struct Peak {
    const char* name;
    double maximum;
    double x;
};

TEST_F(Exercise6, FiguresOfTheVariantsAndOfVariant1sStates)
{
    const ExerciseResult result = Run(test::FourCircuitExample(), 1);
    const Peak peaks[] = {
        {"variant1", 1.78, 0.0},
        {"variant2", 1.51, 7.0},
        {"variant3", 0.94, 0.0},
        {"variant4", 1.09, -2.0},
        {"variant1.Line1ZeroPotential", 0.79, 0.0},
        {"variant1.Line2ZeroPotential", 1.08, 0.0},
        {"variant1.Line1ZeroCharge", 0.59, 0.0},
        {"variant1.Line2ZeroCharge", 4.29, 0.0},
    };
    for (const Peak& peak : peaks) {
        SCOPED_TRACE(peak.name);
        const CaseProfile& c = test::Case(result, peak.name);
        EXPECT_NEAR(c.maximum, peak.maximum, Quoted);
        EXPECT_EQ(test::PointOfMaximum(c), test::PointAt(peak.x, 0.5));
    }
}

// A switched-off line's states depend on the other line's arrangement only: line 2 is symmetric in
// variants 1 and 4, reversed in 2 and 3; line 1 symmetric in 1 and 2, reversed in 3 and 4.
TEST_F(Exercise6, VariantsArrangingTheEnergisedLineAlikeShareItsStates)
{
    const ExerciseResult result = Run(test::FourCircuitExample(), 1);
    const auto same = [&](const std::string& a, const std::string& b) {
        EXPECT_EQ(test::Case(result, a).profile.Ey, test::Case(result, b).profile.Ey) << a << " and " << b;
    };
    for (const char* state : {".Line1ZeroPotential", ".Line1ZeroCharge"}) {
        same(std::string("variant1") + state, std::string("variant4") + state);
        same(std::string("variant2") + state, std::string("variant3") + state);
    }
    for (const char* state : {".Line2ZeroPotential", ".Line2ZeroCharge"}) {
        same(std::string("variant1") + state, std::string("variant2") + state);
        same(std::string("variant3") + state, std::string("variant4") + state);
    }
    EXPECT_NE(test::Case(result, "variant1.Line1ZeroPotential").profile.Ey,
              test::Case(result, "variant2.Line1ZeroPotential").profile.Ey);
}

struct DeadLine {
    const char* description;
    double U1, U2;
    const char* silent[2];  // states without any field
    const char* likeBoth;   // the state equal to both lines energised
};

void PrintTo(const DeadLine& line, std::ostream* out)
{
    *out << line.description << " at 0 kV";
}

class Exercise6DeadLine : public Exercise6, public testing::WithParamInterface<DeadLine> {};

// A line at 0 kV induces nothing: with it switched off the other line alone remains, with the other
// switched off nothing does. The zero-charge state needs the charges of the zero-potential one, so it
// is silent too.
TEST_P(Exercise6DeadLine, SwitchingOffTheLiveLineLeavesNoField)
{
    Exercise6Input in = test::FourCircuitExample();
    in.U1 = GetParam().U1;
    in.U2 = GetParam().U2;
    const ExerciseResult result = Run(in, 1);
    for (const int v : {1, 2, 3, 4}) {
        const std::string variant = "variant" + std::to_string(v);
        SCOPED_TRACE(variant);
        for (const char* state : GetParam().silent) {
            for (const double Ey : test::Case(result, variant + state).profile.Ey)
                ASSERT_EQ(Ey, 0.0) << state;
        }
        EXPECT_EQ(test::Case(result, variant + GetParam().likeBoth).profile.Ey,
                  test::Case(result, variant).profile.Ey);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lines, Exercise6DeadLine,
    testing::Values(DeadLine{"Line2", 400, 0, {".Line1ZeroPotential", ".Line1ZeroCharge"}, ".Line2ZeroPotential"},
                    DeadLine{"Line1", 0, 110, {".Line2ZeroPotential", ".Line2ZeroCharge"}, ".Line1ZeroPotential"}),
    [](const testing::TestParamInfo<DeadLine>& info) { return std::string(info.param.description) + "AtZero"; });

TEST_F(Exercise6, ChartsTheFourVariantsAndTheChosenVariantsStates)
{
    for (const int variant : {1, 3}) {
        SCOPED_TRACE(variant);
        const ExerciseResult result = Run(test::FourCircuitExample(), variant);
        const auto profile = [&](const std::string& name) { return &test::Case(result, name).profile; };
        test::ExpectFieldChart(arrangement, 0.5, 3.0,
                               {{platform::SolidPen, 2, test::Red, profile("variant1")},
                                {platform::SolidPen, 1, test::Green, profile("variant2")},
                                {platform::DashPen, 1, test::Blue, profile("variant3")},
                                {platform::DotPen, 1, test::Magenta, profile("variant4")}});
        const std::string v = "variant" + std::to_string(variant);
        test::ExpectFieldChart(states, 0.5, variant == 1 ? 6.0 : 3.0,
                               {{platform::SolidPen, 2, test::Red, profile(v + ".Line1ZeroPotential")},
                                {platform::SolidPen, 2, test::Green, profile(v + ".Line2ZeroPotential")},
                                {platform::SolidPen, 2, test::Blue, profile(v + ".Line1ZeroCharge")},
                                {platform::SolidPen, 2, test::Magenta, profile(v + ".Line2ZeroCharge")},
                                {platform::SolidPen, 2, test::Cyan, profile(v)}});
    }
}

}  // namespace
}  // namespace exercises
