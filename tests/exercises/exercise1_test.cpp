#include "exercises/exercise1.h"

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

struct VariantFigures {
    const char* name;
    double maximum;  // on the axis
    double axisEx;
};

// The layout is a mirror image; so is |E| in either variant, about the axis point 50 (x = 0). The two
// sides are summed in different orders, hence the tolerance.
TEST(Exercise1, BothVariantsAreSymmetricAboutTheAxisWithTheirLargestFieldOnIt)
{
    CWykres chart;
    const ExerciseResult result = RunExercise1(test::M52Example(), 1, chart);
    ASSERT_EQ(result.cases.size(), 2u);
    const VariantFigures figures[] = {{"variant1", 1.53, 0.0}, {"variant2", 1.35, 0.13}};
    for (const VariantFigures& expected : figures) {
        SCOPED_TRACE(expected.name);
        const CaseProfile& c = test::Case(result, expected.name);
        for (std::size_t t = 1; t <= 49; ++t) {
            EXPECT_NEAR(c.profile.Ey[49 + t], c.profile.Ey[49 - t], 1e-12) << t;
            EXPECT_NEAR(c.profile.Ex[49 + t], c.profile.Ex[49 - t], 1e-12) << t;
        }
        EXPECT_NEAR(c.profile.Ex[49], expected.axisEx, expected.axisEx == 0.0 ? 1e-12 : Quoted);
        EXPECT_NEAR(c.maximum, expected.maximum, Quoted);
        EXPECT_EQ(test::PointOfMaximum(c), 49u);
    }
}

class Exercise1Variant : public testing::TestWithParam<int> {
protected:
    test::NoMessageBox noMessageBox_;
};

// Variant 1 carries A, B, C on both sides; variant 2 exchanges B and C on the entered side.
TEST_P(Exercise1Variant, ReportsTheChosenVariantAndChartsBoth)
{
    const int variant = GetParam();
    CWykres chart;
    const ExerciseResult result = RunExercise1(test::M52Example(), variant, chart);
    ASSERT_TRUE(result.report);
    const auto lines = test::ReportLines(*result.report);
    EXPECT_EQ(lines[0], "ZADANIE NR 1 - do obliczeń przyjęto wariant " + std::to_string(variant));
    EXPECT_THAT(test::LinesStartingWith(lines, "Liczba przewodów w wiązce"),
                ElementsAre("Liczba przewodów w wiązce = 1"));
    EXPECT_THAT(test::LinesStartingWith(lines, "przewód nr "),
                ElementsAre("przewód nr 1: x = 5.000000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 2: x = 3.000000 [m] y = 14.000000 [m] r = 0.010000 [m]",
                            "przewód nr 3: x = 8.000000 [m] y = 14.000000 [m] r = 0.010000 [m]",
                            "przewód nr 4: x = 2.000000 [m] y = 26.000000 [m] r = 0.010000 [m]",
                            "przewód nr 5: x = -5.000000 [m] y = 20.000000 [m] r = 0.010000 [m]",
                            "przewód nr 6: x = -3.000000 [m] y = 14.000000 [m] r = 0.010000 [m]",
                            "przewód nr 7: x = -8.000000 [m] y = 14.000000 [m] r = 0.010000 [m]",
                            "przewód nr 8: x = -2.000000 [m] y = 26.000000 [m] r = 0.010000 [m]"));
    const engine::PhaseVoltages ph = engine::MakePhaseVoltages(220);
    const engine::Phasor entered[2][3] = {{ph.A, ph.B, ph.C}, {ph.A, ph.C, ph.B}};
    const auto& right = entered[variant - 1];
    EXPECT_THAT(test::LinesStartingWith(lines, "V("),
                ElementsAreArray(test::PotentialLines({right[0], right[1], right[2], {}, ph.A, ph.B, ph.C, {}})));
    EXPECT_EQ(test::LinesStartingWith(lines, "Q(").size(), 8u);

    const CaseProfile& reported = test::Case(result, variant == 1 ? "variant1" : "variant2");
    EXPECT_EQ(test::FieldRow(lines, 50), engine::Format("0.0\t %f\t%f", reported.profile.Ex[49], reported.profile.Ey[49]))
        << "the field table is the chosen variant's";

    test::ExpectFieldChart(chart, 0.5, 3.0,
                           {{platform::SolidPen, 2, test::Red, &test::Case(result, "variant1").profile},
                            {platform::DashPen, 1, test::Blue, &test::Case(result, "variant2").profile}});
}

INSTANTIATE_TEST_SUITE_P(Variants, Exercise1Variant, testing::Values(1, 2));

}  // namespace
}  // namespace exercises
