#include "exercises/exercise3.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "example_inputs.h"
#include "exercises/exercise2.h"
#include "test_support.h"

namespace exercises {
namespace {

using testing::ElementsAre;

// The figures are quoted to three decimals: a tolerance of half a unit in that place.
constexpr double Quoted = 0.0005;

struct Exercise3 : testing::Test {
    test::NoMessageBox noMessageBox;
    CWykres chart;
    ExerciseResult result = RunExercise3(test::U45PExample(), chart);
    std::vector<std::string> lines = test::ReportLines(result.report.value_or(""));
};

TEST_F(Exercise3, PlacesSquareBundlesAndListsThemInTheShortFormat)
{
    ASSERT_TRUE(result.report);
    EXPECT_THAT(test::LinesStartingWith(lines, "przewód nr "),
                ElementsAre("przewód nr 1: x = -10.2 [m] y = 19.8 [m] r = 0.0100 [m]",
                            "przewód nr 2: x = -9.8 [m] y = 19.8 [m] r = 0.0100 [m]",
                            "przewód nr 3: x = -10.2 [m] y = 20.2 [m] r = 0.0100 [m]",
                            "przewód nr 4: x = -9.8 [m] y = 20.2 [m] r = 0.0100 [m]",
                            "przewód nr 5: x = -0.2 [m] y = 19.8 [m] r = 0.0100 [m]",
                            "przewód nr 6: x = 0.2 [m] y = 19.8 [m] r = 0.0100 [m]",
                            "przewód nr 7: x = -0.2 [m] y = 20.2 [m] r = 0.0100 [m]",
                            "przewód nr 8: x = 0.2 [m] y = 20.2 [m] r = 0.0100 [m]",
                            "przewód nr 9: x = 9.8 [m] y = 19.8 [m] r = 0.0100 [m]",
                            "przewód nr 10: x = 10.2 [m] y = 19.8 [m] r = 0.0100 [m]",
                            "przewód nr 11: x = 9.8 [m] y = 20.2 [m] r = 0.0100 [m]",
                            "przewód nr 12: x = 10.2 [m] y = 20.2 [m] r = 0.0100 [m]",
                            "przewód nr 13: x = 6.0 [m] y = 27.0 [m] r = 0.0100 [m]",
                            "przewód nr 14: x = -6.0 [m] y = 27.0 [m] r = 0.0100 [m]"));
    EXPECT_EQ(test::LinesStartingWith(lines, "V(").size(), 14u);
    EXPECT_EQ(test::LinesStartingWith(lines, "Q(").size(), 14u);
    EXPECT_THAT(test::LinesStartingWith(lines, "Liczba przewodów w wiązce"),
                ElementsAre("Liczba przewodów w wiązce = 4"));
    EXPECT_THAT(test::LinesStartingWith(lines, "Odstęp"), ElementsAre("Odstęp przewodów w wiązce = 0.400000"));
}

TEST_F(Exercise3, FieldIsSymmetricWithItsPeaksFourteenAndAHalfMetresOut)
{
    const CaseProfile& c = test::Case(result, "case");
    EXPECT_NEAR(c.profile.Ey[test::PointAt(0, 0.5)], 0.809, Quoted);
    EXPECT_NEAR(c.maximum, 2.411, Quoted);
    EXPECT_NEAR(c.profile.Ey[test::PointAt(14.5, 0.5)], c.maximum, 1e-12);
    EXPECT_NEAR(c.profile.Ey[test::PointAt(-14.5, 0.5)], c.maximum, 1e-12);
}

TEST_F(Exercise3, FourSubConductorsGiveAHigherFieldThanTwo)
{
    CWykres other;
    const ExerciseResult twoPerPhase = RunExercise2(test::U45PExample(), other);
    EXPECT_GT(result.cases[0].maximum, twoPerPhase.cases[0].maximum);
}

// One whole kV/m above the integer part only, and a solid curve.
TEST_F(Exercise3, ChartsOneSolidCurveUpToTheNextWholeNumber)
{
    test::ExpectFieldChart(chart, 0.5, 3.0, {{platform::SolidPen, 2, test::Red, &result.cases[0].profile}});
    EXPECT_EQ(chart.model().xMin, -26.0);
    EXPECT_EQ(chart.model().xMax, 26.0);
}

}  // namespace
}  // namespace exercises
