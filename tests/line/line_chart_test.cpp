#include "line/line_chart.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "engine/format.h"
#include "line/cross_section_drawing.h"

namespace line {
namespace {

Line SmallLine(double step)
{
    Line line;
    line.title = "Linia próbna";
    line.step = step;
    line.circuits.push_back({"", 400, 0.014, 2, 0.4, {{{-8.0, 15.0}, {0.0, 15.0}, {8.0, 15.0}}}});
    return line;
}

// Numbers along an axis never run into each other: for any step between the calculation points, the
// x numbers (about 5 px a character and 10 px between them) fit the 470 px of the plot; the y axis
// keeps at least 18 px (a line of 8 px and room) between its numbers. Steps are 1, 2 or 5 times a
// power of ten.
TEST(SetUpLineChart, AxisNumbersNeverCrowdForAnyStep)
{
    for (const double step : {1e-300, 0.001, 0.03, 0.1, 0.25, 0.5, 1.0, 1.5, 7.0, 40.0, 1000.0}) {
        const Line line = SmallLine(step);
        const LineCase given = ComputeLine(line);
        CWykres chart;
        SetUpLineChart(chart, line, given);
        const double span = chart.model().xMax - chart.model().xMin;
        const double xStep = chart.model().axisX.step;
        const std::string widest = engine::FormatNumber(chart.model().axisX.format, chart.model().xMin);
        EXPECT_GE(470 * xStep / span, 5.0 * widest.size() + 10) << step;
        EXPECT_GE(330 * chart.model().axisY.step / (chart.model().yMax - chart.model().yMin), 18) << step;
        for (const double s : {xStep, chart.model().axisY.step}) {
            const double mantissa = s / std::pow(10.0, std::floor(std::log10(s) + 1e-9));
            EXPECT_TRUE(std::abs(mantissa - 1) < 1e-9 || std::abs(mantissa - 2) < 1e-9 || std::abs(mantissa - 5) < 1e-9)
                << step << " " << s;
        }
        // The first and last calculation points lie inside the x range.
        EXPECT_LT(chart.model().xMin, -49 * step);
        EXPECT_GT(chart.model().xMax, 50 * step);
        EXPECT_EQ(chart.model().gridXStep, xStep);
    }
}

// |Ey| then |E| of the line, then each limit below the top of the y axis as a dashed line across the
// chart; the y axis reaches above the highest curve and the lowest limit the curves stay under, and the
// limits above that are left out. At 400 kV the largest |E| lies between 1 and 5 kV/m, at 110 kV below 1.
TEST(SetUpLineChart, CurvesThenTheLimitsAsDashedLines)
{
    struct Case {
        double voltage, fieldAbove, fieldBelow, yTopAbove, yTopBelow;
        std::vector<double> limitsDrawn;
    };
    for (const Case& c : {Case{400, 1.0, 5.0, 5.0, 10.0, {1.0, 5.0}}, Case{110, 0.0, 1.0, 1.0, 5.0, {1.0}}}) {
        Line line = SmallLine(1.0);
        line.circuits[0].voltage = c.voltage;
        const LineCase given = ComputeLine(line);
        ASSERT_GT(given.largestE.value, c.fieldAbove);
        ASSERT_LT(given.largestE.value, c.fieldBelow);
        CWykres chart;
        SetUpLineChart(chart, line, given);
        EXPECT_GT(chart.model().yMax, c.yTopAbove);
        EXPECT_LT(chart.model().yMax, c.yTopBelow);
        ASSERT_EQ(chart.model().series.size(), 2 + c.limitsDrawn.size()) << c.voltage;
        for (std::size_t k = 0; k < 100; ++k) {
            EXPECT_EQ(chart.model().series[0].y[k], given.profile.Ey[k]);
            EXPECT_EQ(chart.model().series[1].y[k], given.E[k]);
            EXPECT_EQ(chart.model().series[1].x[k], given.profile.x[k]);
        }
        for (std::size_t l = 0; l < c.limitsDrawn.size(); ++l) {
            const CSeria& limit = chart.model().series[2 + l];
            EXPECT_EQ(limit.penStyle, platform::DashPen);
            EXPECT_EQ(limit.y, (std::vector<double>(2, c.limitsDrawn[l])));
            EXPECT_EQ(limit.x, (std::vector<double>{chart.model().xMin, chart.model().xMax}));
            if (l > 0) {
                EXPECT_NE(limit.colour, chart.model().series[1 + l].colour);
            }
        }
        EXPECT_EQ(chart.model().labels[2].text, "Linia próbna");
    }
}

// The legend names each series by what it shows, the limits with their values; no curve or limit has a
// colour a circuit has in the drawing of the cross-section. The y axis's numbers end left of the axis
// (about 5 pixels a character of "5.5", its widest), centred on their ticks.
TEST(SetUpLineChart, TheLegendNamesEverySeriesInColoursNoCircuitHas)
{
    Line line = SmallLine(1.0);
    line.circuits[0].current = 14000.0;
    const LineCase given = ComputeLine(line);
    struct Case {
        const char* what;
        bool compared;
        bool magnetic;
        std::vector<std::string> texts;
    };
    for (const Case& c :
         {Case{"the field", false, false, {"|Ey|", "|E|", "granica 1 kV/m", "granica 5 kV/m"}},
          Case{"the field compared", true, false,
               {"|Ey|, podany układ faz", "|E|, podany układ faz", "|E|, najlepszy układ faz", "|E|, najgorszy układ faz",
                "granica 1 kV/m", "granica 5 kV/m"}},
          Case{"the flux density", false, true, {"|B|", "granica 75.4 µT", "granica 100 µT", "granica 200 µT"}},
          Case{"the flux density compared", true, true,
               {"|B|, podany układ faz", "|B|, najlepszy układ faz", "|B|, najgorszy układ faz", "granica 75.4 µT",
                "granica 100 µT", "granica 200 µT"}}}) {
        SCOPED_TRACE(c.what);
        CWykres chart;
        const LineCase* other = c.compared ? &given : nullptr;
        if (c.magnetic)
            SetUpMagneticChart(chart, line, given, other, other);
        else
            SetUpLineChart(chart, line, given, other, other);
        const ChartModel& model = chart.model();
        std::vector<std::string> texts;
        for (std::size_t e = 0; e < model.legend.entries.size(); ++e) {
            EXPECT_EQ(model.legend.entries[e].series, static_cast<int>(e));
            texts.push_back(model.legend.entries[e].text);
        }
        EXPECT_EQ(texts, c.texts);
        ASSERT_EQ(model.series.size(), c.texts.size());
        for (const CSeria& series : model.series)
            for (int circuit = 0; circuit < MaxCircuits; ++circuit)
                EXPECT_NE(series.colour, CircuitColour(circuit)) << "circuit " << circuit;
    }
    CWykres chart;
    SetUpLineChart(chart, SmallLine(1.0), ComputeLine(SmallLine(1.0)));
    ASSERT_EQ(chart.model().yMax, 5.5);
    EXPECT_EQ(chart.model().axisY.format, "%.1f");
    EXPECT_EQ(chart.model().axisY.textDx, -(4 + 5 * 3));
    EXPECT_EQ(chart.model().axisY.textDy, -4);
}

// B of the line as given, then each magnetic limit below the top of the y axis as a dashed line; the y
// axis named in µT. 1000 A gives about 12 µT at 1.8 m, 14 000 A about 172 µT, between 100 and 200 µT.
TEST(SetUpMagneticChart, BThenTheMagneticLimitsAsDashedLines)
{
    struct Case {
        double current, below;
        std::vector<double> limitsDrawn;
    };
    for (const Case& c : {Case{1000, 75.4, {75.4}}, Case{14000, 200, {75.4, 100, 200}}}) {
        Line line = SmallLine(1.0);
        line.circuits[0].current = c.current;
        const LineCase given = ComputeLine(line);
        ASSERT_TRUE(given.magnetic);
        ASSERT_LT(given.magnetic->largestB.value, c.below) << c.current;
        CWykres chart;
        SetUpMagneticChart(chart, line, given);
        EXPECT_GT(chart.model().yMax, c.below);
        ASSERT_EQ(chart.model().series.size(), 1 + c.limitsDrawn.size()) << c.current;
        for (std::size_t k = 0; k < 100; ++k) {
            EXPECT_EQ(chart.model().series[0].y[k], given.magnetic->profile.B[k]);
            EXPECT_EQ(chart.model().series[0].x[k], given.profile.x[k]);
        }
        for (std::size_t l = 0; l < c.limitsDrawn.size(); ++l) {
            const CSeria& limit = chart.model().series[1 + l];
            EXPECT_EQ(limit.penStyle, platform::DashPen);
            EXPECT_EQ(limit.y, (std::vector<double>(2, c.limitsDrawn[l])));
        }
        EXPECT_EQ(chart.model().labels[1].text, "|B| [µT]");
        EXPECT_EQ(chart.model().labels[2].text, "Linia próbna");
    }
}

}  // namespace
}  // namespace line
