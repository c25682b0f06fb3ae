#include "exercises/exercise5.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "example_inputs.h"
#include "test_support.h"

namespace exercises {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The figures are quoted to two decimals: a tolerance of half a unit in that place.
constexpr double Quoted = 0.005;

struct Exercise5 : testing::Test {
    test::NoMessageBox noMessageBox;
    CWykres chart;
};

// Variant 1 is mirror-symmetric; variant 2 reverses the right circuit, which lowers the field on the
// axis and moves its peak to the left.
TEST_F(Exercise5, VariantsOfAMirrorImageLayout)
{
    const ExerciseResult result = RunExercise5(test::D24SExample(), 1, chart);
    ASSERT_EQ(result.cases.size(), 2u);
    const CaseProfile& v1 = test::Case(result, "variant1");
    const CaseProfile& v2 = test::Case(result, "variant2");
    const std::size_t axis = test::PointAt(0, 0.5);
    for (std::size_t t = 1; t <= 49; ++t)
        EXPECT_NEAR(v1.profile.Ey[axis + t], v1.profile.Ey[axis - t], 1e-12) << t;
    EXPECT_NEAR(v1.profile.Ex[axis], 0.0, 1e-12);
    EXPECT_NEAR(v1.maximum, 2.10, Quoted);
    EXPECT_EQ(test::PointOfMaximum(v1), axis);

    EXPECT_NEAR(v2.profile.Ey[axis], 0.69, Quoted);
    EXPECT_NEAR(v2.profile.Ex[axis], 0.40, Quoted);
    EXPECT_NEAR(v2.maximum, 1.07, Quoted);
    EXPECT_EQ(test::PointOfMaximum(v2), test::PointAt(-6.0, 0.5));
}

TEST_F(Exercise5, ReportsTheReversedRightCircuitOfVariant2)
{
    const ExerciseResult result = RunExercise5(test::D24SExample(), 2, chart);
    ASSERT_TRUE(result.report);
    const auto lines = test::ReportLines(*result.report);
    EXPECT_EQ(lines[0], "ZADANIE NR 5 - do obliczeń przyjęto wariant 2");
    EXPECT_THAT(test::LinesStartingWith(lines, "przewód nr "),
                ElementsAre("przewód nr 1: x = 5.000000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 2: x = 7.000000 [m] y = 16.000000 [m] r = 0.010000 [m]",
                            "przewód nr 3: x = 5.000000 [m] y = 12.000000 [m] r = 0.010000 [m]",
                            "przewód nr 4: x = -5.000000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 5: x = -7.000000 [m] y = 16.000000 [m] r = 0.010000 [m]",
                            "przewód nr 6: x = -5.000000 [m] y = 12.000000 [m] r = 0.010000 [m]",
                            "przewód nr 7: x = 0.000000 [m] y = 25.000000 [m] r = 0.005000 [m]"));
    const engine::PhaseVoltages ph = engine::MakePhaseVoltages(220);
    EXPECT_THAT(test::LinesStartingWith(lines, "V("),
                ElementsAreArray(test::PotentialLines({ph.C, ph.B, ph.A, ph.A, ph.B, ph.C, {}})));
    EXPECT_EQ(test::LinesStartingWith(lines, "Q(").size(), 7u);
    EXPECT_EQ(test::FieldRow(lines, 100).substr(0, 6), "25.0\t ");
    EXPECT_EQ(lines[lines.size() - 2], test::FieldRow(lines, 100)) << "the 100th row ends the report";
    EXPECT_EQ(lines.back(), "");
}

// Whichever variant is reported, series 0 is variant 1 and series 1 variant 2.
TEST_F(Exercise5, ChartsBothVariantsWhicheverIsChosen)
{
    for (const int variant : {1, 2}) {
        SCOPED_TRACE(variant);
        const ExerciseResult result = RunExercise5(test::D24SExample(), variant, chart);
        test::ExpectFieldChart(chart, 0.5, 4.0,
                               {{platform::SolidPen, 2, test::Red, &test::Case(result, "variant1").profile},
                                {platform::DashPen, 1, test::Blue, &test::Case(result, "variant2").profile}});
    }
}

}  // namespace
}  // namespace exercises
