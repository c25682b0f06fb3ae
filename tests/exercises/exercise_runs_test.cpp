// What holds for every exercise: the whole report of a worked layout, the all-zero input of a fresh
// dialog, and a variant number the exercise does not have.

#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "example_inputs.h"
#include "test_support.h"

namespace exercises {
namespace {

// The charts an exercise may set up: exercise 6 uses both, the others the first.
struct Charts {
    CWykres chart;
    CWykres states;
};

struct Exercise {
    const char* name;
    std::function<ExerciseResult(int variant, Charts&)> runExample;
    std::function<ExerciseResult(int variant, Charts&)> runAllZero;
    int reportedVariant;          // of the report fixture
    int caseCount;
    std::vector<int> badVariants;  // variant numbers the exercise does not have
};

std::ostream& operator<<(std::ostream& out, const Exercise& exercise)
{
    return out << exercise.name;
}

const Exercise Exercises[] = {
    {"Exercise1", [](int v, Charts& c) { return RunExercise1(test::M52Example(), v, c.chart); },
     [](int v, Charts& c) { return RunExercise1({}, v, c.chart); }, 2, 2, {0, 3, -1}},
    {"Exercise2", [](int, Charts& c) { return RunExercise2(test::Y52Example(), c.chart); },
     [](int, Charts& c) { return RunExercise2({}, c.chart); }, 0, 1, {}},
    {"Exercise3", [](int, Charts& c) { return RunExercise3(test::U45PExample(), c.chart); },
     [](int, Charts& c) { return RunExercise3({}, c.chart); }, 0, 1, {}},
    {"Exercise4", [](int, Charts& c) { return RunExercise4(test::S24SExample(), c.chart); },
     [](int, Charts& c) { return RunExercise4({}, c.chart); }, 0, 1, {}},
    {"Exercise5", [](int v, Charts& c) { return RunExercise5(test::D24SExample(), v, c.chart); },
     [](int v, Charts& c) { return RunExercise5({}, v, c.chart); }, 2, 2, {0, 3}},
    {"Exercise6", [](int v, Charts& c) { return RunExercise6(test::FourCircuitExample(), v, c.chart, c.states); },
     [](int v, Charts& c) { return RunExercise6({}, v, c.chart, c.states); }, 3, 20, {0, 5}},
};

class EveryExercise : public testing::TestWithParam<Exercise> {
protected:
    test::NoMessageBox noMessageBox_;
    Charts charts_;
};

std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Byte for byte: Windows-1250, CR LF, the header's wording, blank lines and tabs.
TEST_P(EveryExercise, ReportOfTheWorkedLayoutIsTheFixture)
{
    const std::string fixture = std::string(GetParam().name) + "_report.txt";
    const ExerciseResult result = GetParam().runExample(GetParam().reportedVariant, charts_);
    ASSERT_TRUE(result.report);
    const std::string expected = ReadFile(std::string(EXERCISES_FIXTURE_DIR) + "/" + fixture);
    EXPECT_FALSE(expected.empty()) << fixture << " missing";
    if (*result.report != expected) {
        const std::string actual = std::string(EXERCISES_ACTUAL_DIR) + "/" + fixture + ".actual";
        std::ofstream(actual, std::ios::binary) << *result.report;
        ADD_FAILURE() << "the report differs from " << fixture << "; written to " << actual;
    }
}

// Every wire at (0, 0) with radius 0: the coefficients are not numbers, and neither is anything after
// them, but the run completes, reports, and leaves a chart that can be drawn.
TEST_P(EveryExercise, AllZeroInputRunsToTheEnd)
{
    const ExerciseResult result = GetParam().runAllZero(1, charts_);
    ASSERT_TRUE(result.report);
    EXPECT_THAT(test::ReportLines(*result.report), testing::Contains(testing::HasSubstr("nan")));
    ASSERT_EQ(result.cases.size(), static_cast<std::size_t>(GetParam().caseCount));
    for (const CaseProfile& c : result.cases)
        EXPECT_FALSE(std::isfinite(c.maximum)) << c.name;
    for (const ChartModel* chart : {&charts_.chart.model(), &charts_.states.model()}) {
        if (chart->series.empty())
            continue;
        EXPECT_EQ(chart->xMin, -1.0);
        EXPECT_EQ(chart->xMax, 1.0);
        EXPECT_EQ(chart->yMin, 0.0);
        EXPECT_EQ(chart->yMax, 1.0);
        for (const CSeria& series : chart->series)
            EXPECT_EQ(series.y.size(), 100u);
    }
    EXPECT_FALSE(charts_.chart.model().series.empty());
}

// The cases are still computed and returned, but the caller keeps its report and its charts.
TEST_P(EveryExercise, VariantItDoesNotHaveLeavesReportAndChartsAlone)
{
    for (const int variant : GetParam().badVariants) {
        SCOPED_TRACE(variant);
        Charts earlier;
        GetParam().runExample(1, earlier);
        charts_ = earlier;
        const ExerciseResult result = GetParam().runAllZero(variant, charts_);
        EXPECT_FALSE(result.report);
        EXPECT_EQ(result.cases.size(), static_cast<std::size_t>(GetParam().caseCount));
        test::ExpectSameChart(charts_.chart, earlier.chart);
        test::ExpectSameChart(charts_.states, earlier.states);
    }
}

INSTANTIATE_TEST_SUITE_P(Exercises, EveryExercise, testing::ValuesIn(Exercises),
                         [](const testing::TestParamInfo<Exercise>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace exercises
