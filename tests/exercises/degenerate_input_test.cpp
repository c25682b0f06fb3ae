// Input no one means but anyone can type, through every exercise: the fields as a fresh dialog shows
// them (all 0), calculation points 0, −1, 1e10 and 1e-300 m apart, a voltage of 1e300 kV on wires of
// radius 1e-300 m, all phase wires at one point, and variant numbers the exercise does not have. Each
// run finishes at once with a report of the usual shape, and its charts have a finite y range and draw
// at once, every finite point of every curve on the device.

#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "example_inputs.h"
#include "recording_device.h"
#include "test_support.h"

namespace exercises {
namespace {

using testing_support::DrawCall;
using testing_support::RecordingDevice;

// The fields every exercise has, whatever it calls them.
struct Fields {
    std::vector<double*> spacing;  // between calculation points
    std::vector<double*> voltages;
    std::vector<double*> radii;    // of the phase wires
    std::vector<std::pair<double*, double*>> phases;  // x and y of every entered phase position
};

Fields FieldsOf(LineInput& in)
{
    return {{&in.s}, {&in.U}, {&in.r}, {{&in.xA, &in.yA}, {&in.xB, &in.yB}, {&in.xC, &in.yC}}};
}

Fields FieldsOf(Exercise5Input& in)
{
    return {{&in.d},
            {&in.U},
            {&in.rF},
            {{&in.xAR, &in.yAR}, {&in.xBR, &in.yBR}, {&in.xCR, &in.yCR},
             {&in.xAL, &in.yAL}, {&in.xBL, &in.yBL}, {&in.xCL, &in.yCL}}};
}

Fields FieldsOf(Exercise6Input& in)
{
    return {{&in.d},
            {&in.U1, &in.U2},
            {&in.r1, &in.r2},
            {{&in.x1A, &in.y1A}, {&in.x1B, &in.y1B}, {&in.x1C, &in.y1C},
             {&in.x2A, &in.y2A}, {&in.x2B, &in.y2B}, {&in.x2C, &in.y2C}}};
}

using Spoil = std::function<void(Fields&)>;

struct Charts {
    CWykres chart;
    CWykres states;
};

// The worked layout of the exercise, or all zeros, spoilt.
template <class Input>
Input Spoilt(Input worked, bool fromZero, const Spoil& spoil)
{
    Input input = fromZero ? Input{} : worked;
    Fields fields = FieldsOf(input);
    spoil(fields);
    return input;
}

struct Exercise {
    const char* name;
    std::function<ExerciseResult(bool fromZero, const Spoil&, int variant, Charts&)> run;
    std::size_t caseCount;
    std::vector<std::size_t> seriesCounts;  // of the charts it sets up
    bool hasVariants;
};

const Exercise Exercises[] = {
    {"Exercise1",
     [](bool zero, const Spoil& spoil, int v, Charts& c) {
         return RunExercise1(Spoilt(test::M52Example(), zero, spoil), v, c.chart);
     },
     2, {2}, true},
    {"Exercise2",
     [](bool zero, const Spoil& spoil, int, Charts& c) {
         return RunExercise2(Spoilt(test::Y52Example(), zero, spoil), c.chart);
     },
     1, {1}, false},
    {"Exercise3",
     [](bool zero, const Spoil& spoil, int, Charts& c) {
         return RunExercise3(Spoilt(test::U45PExample(), zero, spoil), c.chart);
     },
     1, {1}, false},
    {"Exercise4",
     [](bool zero, const Spoil& spoil, int, Charts& c) {
         return RunExercise4(Spoilt(test::S24SExample(), zero, spoil), c.chart);
     },
     1, {1}, false},
    {"Exercise5",
     [](bool zero, const Spoil& spoil, int v, Charts& c) {
         return RunExercise5(Spoilt(test::D24SExample(), zero, spoil), v, c.chart);
     },
     2, {2}, true},
    {"Exercise6",
     [](bool zero, const Spoil& spoil, int v, Charts& c) {
         return RunExercise6(Spoilt(test::FourCircuitExample(), zero, spoil), v, c.chart, c.states);
     },
     20, {4, 5}, true},
};

void PrintTo(const Exercise& exercise, std::ostream* out)
{
    *out << exercise.name;
}

Spoil Spacing(double s)
{
    return [s](Fields& f) {
        for (double* spacing : f.spacing)
            *spacing = s;
    };
}

struct Degeneration {
    const char* name;
    bool fromZero;
    Spoil spoil;
};

const Degeneration Degenerations[] = {
    {"AllZero", true, [](Fields&) {}},
    {"Spacing0", false, Spacing(0.0)},
    {"SpacingMinus1", false, Spacing(-1.0)},
    {"Spacing1e10", false, Spacing(1e10)},
    {"Spacing1eMinus300", false, Spacing(1e-300)},
    {"HugeVoltageTinyRadius", false,
     [](Fields& f) {
         for (double* U : f.voltages)
             *U = 1e300;
         for (double* r : f.radii)
             *r = 1e-300;
     }},
    {"CoincidingWires", false,
     [](Fields& f) {
         for (auto& [x, y] : f.phases)
             *x = *f.phases.front().first, *y = *f.phases.front().second;
     }},
};

void PrintTo(const Degeneration& degeneration, std::ostream* out)
{
    *out << degeneration.name;
}

// The field table: its heading, 100 rows, and nothing after the last row's line end.
void ExpectFullReport(const std::string& report)
{
    const std::vector<std::string> lines = test::ReportLines(report);
    const std::string heading = "x [m]\t Ex[kV/m]\t\t  Ey[kV/m]";
    ASSERT_GE(lines.size(), 102u);
    EXPECT_EQ(lines[lines.size() - 102], heading);
    EXPECT_EQ(lines.back(), "");
    for (std::size_t row = lines.size() - 101; row + 1 < lines.size(); ++row)
        EXPECT_NE(lines[row].find("\t "), std::string::npos) << lines[row];
}

std::size_t FinitePoints(const CWykres& chart)
{
    std::size_t count = 0;
    for (const CSeria& series : chart.model().series) {
        for (std::size_t j = 0; j < series.x.size(); ++j) {
            const double x = series.x[j] + series.xOffset;
            const double y = (series.y[j] + series.yOffset) * series.yScale;
            count += std::isfinite(x) && std::isfinite(y) ? 1 : 0;
        }
    }
    return count;
}

// A y axis from 0 to a whole number, and a drawing that ends at once with the frame, the labels and every
// finite point of the curves.
void ExpectUsableChart(CWykres& chart, std::size_t seriesCount)
{
    const ChartModel& model = chart.model();
    EXPECT_EQ(model.series.size(), seriesCount);
    EXPECT_EQ(model.yMin, 0.0);
    EXPECT_TRUE(std::isfinite(model.yMax) && model.yMax >= 1.0 && model.yMax == std::trunc(model.yMax))
        << model.yMax;
    EXPECT_TRUE(std::isfinite(model.xMin) && std::isfinite(model.xMax));

    RecordingDevice device;
    chart.Paint(device, CWykres::NominalClientWidth, CWykres::NominalClientHeight);
    EXPECT_TRUE(device.SelectionsRestoredStepByStep());
    ASSERT_FALSE(device.calls().empty());
    EXPECT_EQ(device.calls().front().kind, DrawCall::Kind::Rectangle);
    EXPECT_LE(device.calls().size(), 20u * (CWykres::NominalClientWidth + CWykres::NominalClientHeight));
    EXPECT_NE(device.FindText("X [m]"), nullptr);
    EXPECT_NE(device.FindText("Ey(x) [kV/m]"), nullptr);
    std::size_t drawnPoints = 0;
    for (const DrawCall& polyline : device.Calls(DrawCall::Kind::Polyline))
        drawnPoints += polyline.points.size();
    EXPECT_EQ(drawnPoints, FinitePoints(chart));
}

std::vector<CWykres*> ChartsSetUp(const Exercise& exercise, Charts& charts)
{
    if (exercise.seriesCounts.size() == 2)
        return {&charts.chart, &charts.states};
    return {&charts.chart};
}

class DegenerateInput : public testing::TestWithParam<std::tuple<Exercise, Degeneration>> {
protected:
    const Exercise& exercise() const { return std::get<0>(GetParam()); }
    const Degeneration& degeneration() const { return std::get<1>(GetParam()); }

    test::NoMessageBox noMessageBox_;
    Charts charts_;
};

TEST_P(DegenerateInput, FinishesPromptlyWithAReportAndAUsableChart)
{
    const ExerciseResult result = exercise().run(degeneration().fromZero, degeneration().spoil, 1, charts_);

    ASSERT_TRUE(result.report);
    ExpectFullReport(*result.report);
    EXPECT_EQ(result.cases.size(), exercise().caseCount);
    const std::vector<CWykres*> charts = ChartsSetUp(exercise(), charts_);
    for (std::size_t i = 0; i < charts.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectUsableChart(*charts[i], exercise().seriesCounts[i]);
    }
}

INSTANTIATE_TEST_SUITE_P(Exercises, DegenerateInput,
                         testing::Combine(testing::ValuesIn(Exercises), testing::ValuesIn(Degenerations)),
                         [](const testing::TestParamInfo<DegenerateInput::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
                         });

class DegenerateSpacing : public testing::TestWithParam<Exercise> {
protected:
    // The cases of the worked layout with calculation points s apart.
    std::vector<CaseProfile> CasesWithSpacing(double s)
    {
        Charts charts;
        return GetParam().run(false, Spacing(s), 1, charts).cases;
    }

    test::NoMessageBox noMessageBox_;
    const std::vector<CaseProfile> unitSpacing_ = CasesWithSpacing(1.0);
};

constexpr std::size_t OnTheAxis = 49;  // point 50, at x = 0 for every spacing

bool Same(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

// Every point lies on the line axis and has its field.
TEST_P(DegenerateSpacing, ZeroPutsEveryPointOnTheAxis)
{
    const std::vector<CaseProfile> cases = CasesWithSpacing(0.0);
    ASSERT_EQ(cases.size(), unitSpacing_.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const engine::FieldProfile& axis = unitSpacing_[c].profile;
        for (std::size_t k = 0; k < 100; ++k) {
            EXPECT_EQ(cases[c].profile.x[k], 0.0);
            EXPECT_TRUE(Same(cases[c].profile.Ex[k], axis.Ex[OnTheAxis])) << cases[c].name << " " << k;
            EXPECT_TRUE(Same(cases[c].profile.Ey[k], axis.Ey[OnTheAxis])) << cases[c].name << " " << k;
        }
    }
}

// The points run from +49 down to −50 m: the profile of 1 m read backwards, point k at x = 50 − k.
TEST_P(DegenerateSpacing, MinusOneRunsThePointsBackwards)
{
    const std::vector<CaseProfile> cases = CasesWithSpacing(-1.0);
    ASSERT_EQ(cases.size(), unitSpacing_.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const engine::FieldProfile& forwards = unitSpacing_[c].profile;
        EXPECT_EQ(cases[c].profile.x[0], 49.0);
        EXPECT_EQ(cases[c].profile.x[99], -50.0);
        for (std::size_t k = 0; k < 99; ++k) {
            EXPECT_TRUE(Same(cases[c].profile.Ex[k], forwards.Ex[98 - k])) << cases[c].name << " " << k;
            EXPECT_TRUE(Same(cases[c].profile.Ey[k], forwards.Ey[98 - k])) << cases[c].name << " " << k;
        }
    }
}

// Only the point on the axis is near the line; 10 million km away the field has all but vanished.
TEST_P(DegenerateSpacing, TenMillionKilometresLeaveOnlyThePointOnTheAxis)
{
    const std::vector<CaseProfile> cases = CasesWithSpacing(1e10);
    ASSERT_EQ(cases.size(), unitSpacing_.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const engine::FieldProfile& profile = cases[c].profile;
        EXPECT_EQ(profile.Ey[OnTheAxis], unitSpacing_[c].profile.Ey[OnTheAxis]) << cases[c].name;
        EXPECT_EQ(cases[c].maximum, profile.Ey[OnTheAxis]) << cases[c].name;
        for (std::size_t k = 0; k < 100; ++k) {
            if (k != OnTheAxis) {
                EXPECT_LT(profile.Ey[k], 1e-12) << cases[c].name << " " << k;
            }
        }
    }
}

// All points lie within 1e-298 m of the axis: to the vertical component they are the axis itself; the
// horizontal one differs by a few 1e-300 kV/m at most.
TEST_P(DegenerateSpacing, TinySpacingPutsEveryPointOnTheAxis)
{
    const std::vector<CaseProfile> cases = CasesWithSpacing(1e-300);
    ASSERT_EQ(cases.size(), unitSpacing_.size());
    for (std::size_t c = 0; c < cases.size(); ++c) {
        const engine::FieldProfile& axis = unitSpacing_[c].profile;
        for (std::size_t k = 0; k < 100; ++k) {
            EXPECT_EQ(cases[c].profile.Ey[k], axis.Ey[OnTheAxis]) << cases[c].name << " " << k;
            EXPECT_NEAR(cases[c].profile.Ex[k], axis.Ex[OnTheAxis], 1e-290) << cases[c].name << " " << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Exercises, DegenerateSpacing, testing::ValuesIn(Exercises),
                         [](const testing::TestParamInfo<Exercise>& info) { return std::string(info.param.name); });

// A voltage of 1e300 kV gives finite charges whose field, squared on the way to its modulus, overflows:
// the table shows infinities, and the chart keeps its axis at 0 to 1 with no curve to draw.
TEST(DegenerateInput, FieldBeyondTheRangeOfADoubleIsReportedAsInfinite)
{
    Exercise1Input in = test::M52Example();
    in.U = 1e300;
    in.r = 1e-300;
    CWykres chart;
    const ExerciseResult result = RunExercise1(in, 1, chart);
    ASSERT_TRUE(result.report);
    const std::vector<std::string> lines = test::ReportLines(*result.report);
    EXPECT_EQ(test::FieldRow(lines, 1), "-24.5\t inf\tinf");
    EXPECT_EQ(test::LinesStartingWith(lines, "Q(1) = ").front().find("inf"), std::string::npos);
    EXPECT_EQ(chart.model().yMax, 1.0);
}

// Variant numbers far outside the exercise's: every case is still computed, but the report and the
// charts stay as the previous run left them.
TEST(DegenerateInput, VariantsTheExerciseDoesNotHaveLeaveReportAndChartsAlone)
{
    test::NoMessageBox noMessageBox;
    for (const Exercise& exercise : Exercises) {
        if (!exercise.hasVariants)
            continue;
        for (const int variant : {-3, 7}) {
            SCOPED_TRACE(std::string(exercise.name) + " variant " + std::to_string(variant));
            Charts earlier;
            exercise.run(false, [](Fields&) {}, 1, earlier);
            Charts charts = earlier;
            const ExerciseResult result = exercise.run(true, [](Fields&) {}, variant, charts);
            EXPECT_FALSE(result.report);
            EXPECT_EQ(result.cases.size(), exercise.caseCount);
            test::ExpectSameChart(charts.chart, earlier.chart);
            test::ExpectSameChart(charts.states, earlier.states);
        }
    }
}

}  // namespace
}  // namespace exercises
