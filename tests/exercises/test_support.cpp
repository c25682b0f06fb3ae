/*
 * Turns an exercise's report and chart into values a test can compare. Report text is converted to
 * UTF-8 and split into lines, which the prefix and table look-ups then search, while other helpers
 * translate between a position, a peak value and an index into a case's profile. The chart checks
 * read the chart's model and compare it with fixed settings or with a second chart. Failures are
 * recorded through gtest, and a look-up that must return something returns a fallback, so the
 * calling test runs on.
 */
#include "test_support.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

#include "engine/format.h"
#include "engine/windows1250.h"
#include "split.h"

namespace exercises::test {

std::vector<std::string> ReportLines(const std::string& windows1250)
{
    return testing_support::Split(engine::Windows1250ToUtf8(windows1250), "\r\n");
}

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, std::string_view prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.starts_with(prefix))
            found.push_back(line);
    }
    return found;
}

// The reference points into `result`, which must outlive it. Names are compared whole, and the
// first match wins if two cases share a name.
const CaseProfile& Case(const ExerciseResult& result, std::string_view name)
{
    for (const CaseProfile& c : result.cases) {
        if (c.name == name)
            return c;
    }
    // ADD_FAILURE marks the test as failed but does not leave the function, so a value must still
    // be returned. front() needs at least one case in the result.
    ADD_FAILURE() << "no case named " << name;
    return result.cases.front();
}

std::string FieldRow(const std::vector<std::string>& lines, int k)
{
    // Without the heading, std::find gives end(), the distance below is 0 and any k from 0 up
    // yields an empty string. With the heading at index 20 of 25 lines the distance is 5, so k = 4
    // gives the last line and k = 5 gives the empty string.
    const auto heading = std::find(lines.begin(), lines.end(), "x [m]\t Ex[kV/m]\t\t  Ey[kV/m]");
    if (lines.end() - heading <= k)
        return {};
    return *(heading + k);
}

std::vector<std::string> PotentialLines(const std::vector<engine::Phasor>& V)
{
    std::vector<std::string> lines;
    // The text counts from 1 while the vector counts from 0, so V[0] is written as V(1).
    for (std::size_t i = 0; i < V.size(); ++i)
        lines.push_back(engine::Format("V(%zu) = %f\t%f [kV]", i + 1, V[i].re, V[i].im));
    return lines;
}

std::size_t PointAt(double x, double s)
{
    // Inverts x = (k - 50) * s for the index k - 1. With s = 0.5 and x = 10 this is 49 + 20 = 69,
    // the point k = 70. Rounding absorbs the division's error. x must not lie below -49 * s,
    // because a negative index would wrap to a huge one.
    return static_cast<std::size_t>(49 + std::lround(x / s));
}

std::size_t PointOfMaximum(const CaseProfile& c)
{
    // Exact equality is intended: the maximum has to be one of the profile's own values, not a
    // recomputed one. A not-a-number value never matches, so it ends in the failure below.
    for (std::size_t k = 0; k < c.profile.Ey.size(); ++k) {
        if (c.profile.Ey[k] == c.maximum)
            return k;
    }
    ADD_FAILURE() << c.name << ": the maximum is not a point of the profile";
    return 0;
}

void ExpectFieldChart(const CWykres& wykres, double s, double yTop, const std::vector<ExpectedSeries>& series)
{
    const ChartModel& chart = wykres.model();
    // For s = 0.5 the x range must be exactly -26 to 26, which is 50 steps and one more unit on
    // each side.
    EXPECT_EQ(chart.xMin, -50 * s - 1);
    EXPECT_EQ(chart.xMax, 50 * s + 1);
    EXPECT_EQ(chart.yMin, 0.0);
    EXPECT_EQ(chart.yMax, yTop);
    EXPECT_EQ(chart.gridXStep, 5.0);
    EXPECT_EQ(chart.gridYStep, 1.0);
    EXPECT_EQ(chart.gridPen.style, platform::DotPen);

    // Both axes must have the same look and differ only in their step, so one loop checks the
    // pair.
    for (const auto& [axis, step] : {std::pair{&chart.axisX, 5.0}, std::pair{&chart.axisY, 1.0}}) {
        EXPECT_EQ(axis->visible, 1);
        EXPECT_EQ(axis->step, step);
        EXPECT_EQ(axis->format, "%1.0f");
        EXPECT_EQ(axis->textDx, -5);
        EXPECT_EQ(axis->textDy, 1);
        EXPECT_EQ(axis->tickHalfLength, 2);
        EXPECT_EQ(axis->angle, 0);
        EXPECT_EQ(axis->fontHeight, 8);
        EXPECT_EQ(axis->textColour, 0u);
        EXPECT_EQ(axis->fontFace, "Arial");
    }

    struct Label {
        int x, y;
        const char* text;
    };
    const Label labels[] = {{460, 20, "X [m]"}, {247, 338, "Ey(x) [kV/m]"}};
    // Runs over the chart's own label slots, not over the expected table, so that a label from
    // index 2 on is caught if it is visible.
    for (std::size_t i = 0; i < chart.labels.size(); ++i) {
        const CNapis& label = chart.labels[i];
        if (i >= std::size(labels)) {
            EXPECT_EQ(label.visible, 0) << "label " << i;
            continue;
        }
        EXPECT_EQ(label.visible, 1);
        EXPECT_EQ(label.text, labels[i].text);
        EXPECT_EQ(label.x, labels[i].x);
        EXPECT_EQ(label.y, labels[i].y);
        EXPECT_EQ(label.angle, 0);
        EXPECT_EQ(label.fontHeight, 8);
        EXPECT_EQ(label.colour, 0u);
        EXPECT_EQ(label.fontFace, "Arial");
    }

    // A count mismatch has to stop here, since the loop indexes both vectors. ASSERT leaves only
    // this function; the calling test carries on.
    ASSERT_EQ(chart.series.size(), series.size());
    for (std::size_t i = 0; i < series.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "series " << i);
        const CSeria& actual = chart.series[i];
        EXPECT_EQ(actual.visible, 1);
        EXPECT_EQ(actual.penStyle, series[i].penStyle);
        EXPECT_EQ(actual.penWidth, series[i].penWidth);
        EXPECT_EQ(actual.colour, series[i].colour);
        EXPECT_EQ(actual.yScale, 1.0);
        EXPECT_EQ(actual.xOffset, 0.0);
        EXPECT_EQ(actual.yOffset, 0.0);
        // Guards the indexing below. The expected profile's Ey is not checked and must hold at
        // least 100 values too.
        ASSERT_EQ(actual.x.size(), 100u);
        ASSERT_EQ(actual.y.size(), 100u);
        // k = 1 lies at -49 * s, k = 50 at 0 and k = 100 at 50 * s, the same layout PointAt relies
        // on.
        for (int k = 1; k <= 100; ++k) {
            const auto index = static_cast<std::size_t>(k - 1);
            EXPECT_EQ(actual.x[index], (k - 50) * s) << "point " << k;
            // Compared as bits, so that a not-a-number point matches itself.
            EXPECT_EQ(std::bit_cast<std::uint64_t>(actual.y[index]),
                      std::bit_cast<std::uint64_t>(series[i].profile->Ey[index]))
                << "point " << k << ": " << actual.y[index] << " for " << series[i].profile->Ey[index];
        }
    }
}

void ExpectSameChart(const CWykres& actualChart, const CWykres& expectedChart)
{
    const ChartModel& actual = actualChart.model();
    const ChartModel& expected = expectedChart.model();
    EXPECT_EQ(actual.xMin, expected.xMin);
    EXPECT_EQ(actual.xMax, expected.xMax);
    EXPECT_EQ(actual.yMin, expected.yMin);
    EXPECT_EQ(actual.yMax, expected.yMax);
    EXPECT_EQ(actual.gridXStep, expected.gridXStep);
    EXPECT_EQ(actual.gridYStep, expected.gridYStep);
    EXPECT_EQ(actual.gridPen.style, expected.gridPen.style);
    for (const auto& [a, e] : {std::pair{&actual.axisX, &expected.axisX}, {&actual.axisY, &expected.axisY}}) {
        EXPECT_EQ(a->visible, e->visible);
        EXPECT_EQ(a->step, e->step);
        EXPECT_EQ(a->format, e->format);
        EXPECT_EQ(a->fontHeight, e->fontHeight);
    }
    // One index serves both charts, so they must have equally many label slots.
    for (std::size_t i = 0; i < actual.labels.size(); ++i) {
        EXPECT_EQ(actual.labels[i].visible, expected.labels[i].visible);
        EXPECT_EQ(actual.labels[i].text, expected.labels[i].text);
    }
    ASSERT_EQ(actual.series.size(), expected.series.size());
    for (std::size_t i = 0; i < actual.series.size(); ++i) {
        const CSeria& a = actual.series[i];
        const CSeria& e = expected.series[i];
        EXPECT_EQ(a.visible, e.visible);
        EXPECT_EQ(a.penStyle, e.penStyle);
        EXPECT_EQ(a.penWidth, e.penWidth);
        EXPECT_EQ(a.colour, e.colour);
        // Whole curves are compared with ==, so a not-a-number point fails even against an
        // identical curve, unlike the bitwise check in ExpectFieldChart.
        EXPECT_EQ(a.x, e.x) << "series " << i;
        EXPECT_EQ(a.y, e.y) << "series " << i;
    }
}

// The handler records a failure without stopping the test, so the box's text is reported and the
// code that raised it continues.
NoMessageBox::NoMessageBox() : script_([](std::string_view text) { ADD_FAILURE() << "message box: " << text; }) {}

}  // namespace exercises::test
