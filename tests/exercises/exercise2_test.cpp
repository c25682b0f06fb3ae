#include "exercises/exercise2.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "example_inputs.h"
#include "test_support.h"

namespace exercises {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The figures are quoted to three decimals: a tolerance of half a unit in that place.
constexpr double Quoted = 0.0005;

struct Exercise2 : testing::Test {
    test::NoMessageBox noMessageBox;
    CWykres chart;
    ExerciseResult result = RunExercise2(test::Y52Example(), chart);
    std::vector<std::string> lines = test::ReportLines(result.report.value_or(""));
};

TEST_F(Exercise2, PlacesHorizontalPairsAndMirrorsTheEarthWire)
{
    ASSERT_TRUE(result.report);
    EXPECT_THAT(test::LinesStartingWith(lines, "przewód nr "),
                ElementsAre("przewód nr 1: x = -10.200000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 2: x = -9.800000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 3: x = -0.200000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 4: x = 0.200000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 5: x = 9.800000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 6: x = 10.200000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 7: x = 6.000000 [m] y = 27.000000 [m] r = 0.010000 [m]",
                            "przewód nr 8: x = -6.000000 [m] y = 27.000000 [m] r = 0.010000 [m]"));
    const engine::PhaseVoltages ph = engine::MakePhaseVoltages(400);
    EXPECT_THAT(test::LinesStartingWith(lines, "V("),
                ElementsAreArray(test::PotentialLines({ph.A, ph.A, ph.B, ph.B, ph.C, ph.C, {}, {}})));
    EXPECT_THAT(test::LinesStartingWith(lines, "Liczba przewodów w wiązce"),
                ElementsAre("Liczba przewodów w wiązce = 2"));
}

// The phase voltages are not symmetric about the axis, so neither are the charges the two earth wires
// take at potential 0.
TEST_F(Exercise2, EveryConductorCarriesACharge)
{
    const auto charges = test::LinesStartingWith(lines, "Q(");
    ASSERT_EQ(charges.size(), 8u);
    EXPECT_THAT(charges[6], testing::Not(testing::HasSubstr("= 0\t0 ")));
    EXPECT_NE(charges[6].substr(5), charges[7].substr(5));
}

TEST_F(Exercise2, FieldIsSymmetricWithItsPeaksFifteenMetresOut)
{
    ASSERT_EQ(result.cases.size(), 1u);
    const CaseProfile& c = test::Case(result, "case");
    const auto& Ey = c.profile.Ey;
    EXPECT_NEAR(Ey[test::PointAt(0, 1)], 0.666, Quoted);
    EXPECT_NEAR(c.profile.Ex[test::PointAt(0, 1)], 0.402, Quoted);
    EXPECT_NEAR(c.maximum, 1.966, Quoted);
    EXPECT_NEAR(Ey[test::PointAt(15, 1)], c.maximum, 1e-12);
    EXPECT_NEAR(Ey[test::PointAt(-15, 1)], c.maximum, 1e-12);
    for (double x = 1; x <= 49; ++x)
        EXPECT_NEAR(Ey[test::PointAt(x, 1)], Ey[test::PointAt(-x, 1)], 1e-12) << x;
}

TEST_F(Exercise2, ChartsOneDottedCurve)
{
    test::ExpectFieldChart(chart, 1.0, 3.0, {{platform::DotPen, 2, test::Red, &result.cases[0].profile}});
    EXPECT_EQ(chart.model().series[0].x.front(), -49.0);
    EXPECT_EQ(chart.model().series[0].x.back(), 50.0);
}

}  // namespace
}  // namespace exercises
