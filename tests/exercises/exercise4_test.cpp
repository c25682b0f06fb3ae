#include "exercises/exercise4.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "example_inputs.h"
#include "test_support.h"

namespace exercises {
namespace {

using testing::ElementsAre;

// The figures are quoted to three decimals: a tolerance of half a unit in that place.
constexpr double Quoted = 0.0005;

struct Exercise4 : testing::Test {
    test::NoMessageBox noMessageBox;
    CWykres chart;
};

TEST_F(Exercise4, FieldLeansToTheSideOfTheLoneConductor)
{
    const ExerciseResult result = RunExercise4(test::S24SExample(), chart);
    const CaseProfile& c = test::Case(result, "case");
    EXPECT_NEAR(c.profile.Ey[test::PointAt(0, 1)], 0.719, Quoted);
    EXPECT_NEAR(c.maximum, 1.019, Quoted);
    EXPECT_EQ(test::PointOfMaximum(c), test::PointAt(-7, 1));
    EXPECT_NEAR(c.profile.Ey[test::PointAt(7, 1)], 0.783, Quoted);
    test::ExpectFieldChart(chart, 1.0, 2.0, {{platform::SolidPen, 2, test::Red, &c.profile}});
}

// Nothing is mirrored: an earth wire off the axis stays single and where it was entered.
TEST_F(Exercise4, ListsTheFourConductorsAsEntered)
{
    Exercise4Input in = test::S24SExample();
    in.xg = 1.5;
    const ExerciseResult result = RunExercise4(in, chart);
    ASSERT_TRUE(result.report);
    const auto lines = test::ReportLines(*result.report);
    EXPECT_THAT(test::LinesStartingWith(lines, "przewód nr "),
                ElementsAre("przewód nr 1: x = 3.0 [m] y = 20.0 [m] r = 0.0100 [m]",
                            "przewód nr 2: x = 4.0 [m] y = 15.0 [m] r = 0.0100 [m]",
                            "przewód nr 3: x = -4.0 [m] y = 15.0 [m] r = 0.0100 [m]",
                            "przewód nr 4: x = 1.5 [m] y = 25.0 [m] r = 0.0100 [m]"));
    const engine::PhaseVoltages ph = engine::MakePhaseVoltages(220);
    EXPECT_THAT(test::LinesStartingWith(lines, "V("),
                testing::ElementsAreArray(test::PotentialLines({ph.A, ph.B, ph.C, {}})));
    EXPECT_EQ(test::LinesStartingWith(lines, "Q(").size(), 4u);
    EXPECT_THAT(test::LinesStartingWith(lines, "Liczba przewodów w wiązce"),
                ElementsAre("Liczba przewodów w wiązce = 1"));
    EXPECT_THAT(test::LinesStartingWith(lines, "Odstęp"), testing::IsEmpty());
}

}  // namespace
}  // namespace exercises
