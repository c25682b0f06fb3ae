/*
 * Paints charts on a device that records its calls, then checks the calls' order, pixel positions,
 * pens, fonts and texts. The WorkedExample tests share one chart set-up whose numbers can be
 * worked by hand: a data value times the axis scale is truncated toward zero and added to the
 * origin's pixel. A test changes the chart first, then paints, then reads the recording or the
 * geometry. The tests at the end start from a new chart or a bare model and cover its defaults,
 * empty series and the frame pen.
 */
#include "chart/drawing_pass.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "example_charts.h"
#include "recording_device.h"

namespace {

using platform::Point;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::DrawCall;
using testing_support::RecordingDevice;

std::vector<Point> Ends(const DrawCall& call)
{
    return call.points;
}

// The line calls drawn with `pen`, as their two end points.
std::vector<std::vector<Point>> LinesWithPen(const RecordingDevice& device, const platform::Pen& pen)
{
    std::vector<std::vector<Point>> lines;
    // Lines that share a pen come back together, in drawing order, so callers separate axis lines,
    // ticks and grid lines by index or by direction.
    for (const DrawCall& call : device.Calls(DrawCall::Kind::Line))
        if (call.pen == pen)
            lines.push_back(call.points);
    return lines;
}

// Whole numbers as the axis prints them, counted from `from` to `to` inclusive. The sign of `by`
// picks the comparison, so Numbers(-5, -50, -5) gives "-5" down to "-50"; `by` must not be 0, or
// the loop may never end.
std::vector<std::string> Numbers(int from, int to, int by)
{
    std::vector<std::string> texts;
    for (int v = from; by > 0 ? v <= to : v >= to; v += by)
        texts.push_back(std::to_string(v));
    return texts;
}

// The exercises' chart on the chart frame's 490 × 350 client area, x from −51 to 51 and y from 0 to 7.
class WorkedExample : public testing::Test {
protected:
    WorkedExample() { SetUpExerciseChart(chart, 7.0); }

    // Paints into the fixture's own device. A test that paints a second time takes a fresh device,
    // so that each recording holds a single pass.
    const RecordingDevice& Paint()
    {
        chart.Paint(device, 490, 350);
        return device;
    }

    CWykres chart;
    RecordingDevice device;
};

TEST_F(WorkedExample, DerivesPlotRectangleScalesAndOrigin)
{
    Paint();
    const ChartGeometry& geometry = chart.geometry();
    EXPECT_EQ(geometry.chart, (platform::Rect{0, 0, 490, 350}));
    EXPECT_EQ(geometry.plot, (platform::Rect{10, 10, 480, 340}));
    // Exact comparison works because the expected values are the same divisions: the plot's 470
    // pixels over the span 51 − (−51) = 102, and its 330 over 7. The y scale is negative because
    // pixel rows grow downwards.
    EXPECT_EQ(geometry.xScale, 470.0 / 102.0);
    EXPECT_EQ(geometry.yScale, -330.0 / 7.0);
    // −51 × x scale is just above −235, so the origin is 234 pixels right of the plot's left edge.
    EXPECT_EQ(geometry.origin, (Point{244, 340}));
}

TEST_F(WorkedExample, FillsTheBackgroundAndDrawsBothAxesWithArrowheads)
{
    Paint();
    const std::vector<DrawCall>& calls = device.calls();
    // One rectangle and six axis lines; stopping here keeps the indexing below inside the
    // recording.
    ASSERT_GE(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Rectangle);
    EXPECT_EQ(calls[0].rect, (platform::Rect{0, 0, 490, 350}));
    EXPECT_EQ(calls[0].brush.colour, platform::Rgb(255, 255, 230));
    // The default frame colour is the background colour: an outline that does not show.
    EXPECT_EQ(calls[0].pen, (platform::Pen{platform::SolidPen, 1, platform::Rgb(255, 255, 230)}));

    const platform::Pen blue{platform::SolidPen, 1, platform::Rgb(0, 0, 255)};
    std::vector<std::vector<Point>> axes;
    // The x axis comes first, then its two arrowhead strokes, then the same for y. Each stroke
    // runs from the tip 5 pixels back and 2 to the side.
    for (std::size_t i = 1; i <= 6; ++i) {
        EXPECT_EQ(calls[i].kind, DrawCall::Kind::Line);
        EXPECT_EQ(calls[i].pen, blue);
        axes.push_back(Ends(calls[i]));
    }
    // px(51) = 478, two pixels short of the plot's right edge; py(7) = 10.
    EXPECT_THAT(axes, ElementsAre(ElementsAre(Point{10, 340}, Point{478, 340}),
                                  ElementsAre(Point{478, 340}, Point{473, 338}),
                                  ElementsAre(Point{478, 340}, Point{473, 342}),
                                  ElementsAre(Point{244, 340}, Point{244, 10}),
                                  ElementsAre(Point{244, 10}, Point{242, 15}),
                                  ElementsAre(Point{244, 10}, Point{246, 15})));
}

TEST_F(WorkedExample, PutsNumbersAndLabelsAtTheirAnchors)
{
    Paint();
    const platform::Font arial8{8, 0, 400, "Arial"};
    struct Expected {
        std::string text;
        Point anchor;
    };
    // x = 5 lies at 244 + trunc(23.04) = 267, and its number 5 left and 1 down, at (262, 341). y =
    // 6 lies at 340 − trunc(282.86) = 58, so its number is at (239, 59). Labels count up from the
    // bottom edge: 350 − 20 = 330 and 350 − 338 = 12.
    for (const Expected& expected : {Expected{"5", {262, 341}}, Expected{"-5", {216, 341}},
                                     Expected{"1", {239, 294}}, Expected{"6", {239, 59}},
                                     Expected{"X [m]", {460, 330}}, Expected{"Ey(x) [kV/m]", {247, 12}}}) {
        SCOPED_TRACE(expected.text);
        const DrawCall* call = device.FindText(expected.text);
        // Stops before a missing text is dereferenced.
        ASSERT_NE(call, nullptr);
        EXPECT_THAT(call->points, ElementsAre(expected.anchor));
        EXPECT_EQ(call->font, arial8);
        EXPECT_EQ(call->textColour, 0u);
        EXPECT_EQ(call->mapping, platform::MappingMode::Text);
    }
}

TEST_F(WorkedExample, NumbersStopShortOfTheRangeEndsAndSkipZero)
{
    Paint();
    // The order matters: numbers run outward from zero, positive x first, then negative x, then y,
    // with the labels last. The y number 7 would sit on the range's end and is left out.
    std::vector<std::string> expected = Numbers(5, 50, 5);
    for (const std::string& text : Numbers(-5, -50, -5))
        expected.push_back(text);
    // With ymin = 0 the y numbers start at 1 and the loop below 0 draws nothing.
    for (const std::string& text : Numbers(1, 6, 1))
        expected.push_back(text);
    expected.push_back("X [m]");
    expected.push_back("Ey(x) [kV/m]");
    EXPECT_THAT(device.Texts(), ElementsAreArray(expected));
}

TEST_F(WorkedExample, DrawsTicksAcrossTheAxes)
{
    Paint();
    const platform::Pen tickPen{platform::SolidPen, 1, platform::Rgb(0, 0, 255)};
    // The ticks share the axes' pen, so the first six lines found are the axes and their
    // arrowheads, and the ticks start at index 6.
    const std::vector<std::vector<Point>> lines = LinesWithPen(device, tickPen);
    // Ten ticks on each side of zero along x, and six along y.
    ASSERT_EQ(lines.size(), 6u + 20 + 6);
    EXPECT_THAT(lines[6], ElementsAre(Point{267, 338}, Point{267, 342}));       // x = 5
    EXPECT_THAT(lines[6 + 10], ElementsAre(Point{221, 338}, Point{221, 342}));  // x = −5
    EXPECT_THAT(lines[6 + 20], ElementsAre(Point{242, 293}, Point{246, 293}));  // y = 1
}

TEST_F(WorkedExample, DrawsDottedGridLinesInsideTheRangeButNotAtZero)
{
    Paint();
    const std::vector<std::vector<Point>> grid = LinesWithPen(device, chart.model().gridPen);
    EXPECT_EQ(chart.model().gridPen, (platform::Pen{platform::DotPen, 1, platform::Rgb(172, 172, 172)}));
    // The vertical lines come first, ten right of zero and ten left, then the six horizontal ones.
    // The horizontal lines end at 478, the pixel of x = 51, not at the plot's edge 480.
    ASSERT_EQ(grid.size(), 20u + 6);
    EXPECT_THAT(grid[0], ElementsAre(Point{267, 340}, Point{267, 10}));    // x = 5
    EXPECT_THAT(grid[9], ElementsAre(Point{474, 340}, Point{474, 10}));    // x = 50
    EXPECT_THAT(grid[19], ElementsAre(Point{14, 340}, Point{14, 10}));     // x = −50
    EXPECT_THAT(grid[20], ElementsAre(Point{10, 293}, Point{478, 293}));   // y = 1
    EXPECT_THAT(grid[25], ElementsAre(Point{10, 58}, Point{478, 58}));     // y = 6
}

TEST_F(WorkedExample, EveryStepPutsBackWhatItSelected)
{
    // Two curves with different pens bring the series step into the check as well.
    AddTwoProfiles(chart);
    Paint();
    EXPECT_TRUE(device.SelectionsRestoredStepByStep());
    EXPECT_EQ(device.pen(), RecordingDevice::InitialPen);
    EXPECT_EQ(device.brush(), RecordingDevice::InitialBrush);
    EXPECT_EQ(device.font(), RecordingDevice::InitialFont());
    EXPECT_EQ(device.textColour(), RecordingDevice::InitialTextColour);
    EXPECT_EQ(device.mapping(), platform::MappingMode::Preset);
    for (const DrawCall& call : device.calls())
        EXPECT_EQ(call.mapping, platform::MappingMode::Text);
}

TEST_F(WorkedExample, DrawsEachVisibleSeriesAsOnePolylineWithItsOwnPen)
{
    AddTwoProfiles(chart);
    Paint();
    const std::vector<DrawCall> curves = device.Calls(DrawCall::Kind::Polyline);
    ASSERT_EQ(curves.size(), 2u);
    EXPECT_EQ(curves[0].pen, (platform::Pen{platform::SolidPen, 2, platform::Rgb(255, 0, 0)}));
    EXPECT_EQ(curves[1].pen, (platform::Pen{platform::DashPen, 1, platform::Rgb(0, 0, 255)}));
    ASSERT_EQ(curves[0].points.size(), 100u);
    // Point i lies at x = i − 49: point 0 at 244 + trunc(−225.78) = 19, point 49 on the origin,
    // point 99 at 244 + 230 = 474.
    EXPECT_EQ(curves[0].points[0].x, 244 + static_cast<int>(-49 * (470.0 / 102.0)));
    EXPECT_EQ(curves[0].points[49].x, 244);
    EXPECT_EQ(curves[0].points[99].x, 244 + static_cast<int>(50 * (470.0 / 102.0)));
}

TEST_F(WorkedExample, HidingASeriesLeavesEverythingElseAsItWas)
{
    AddTwoProfiles(chart);
    Paint();
    std::vector<DrawCall> withoutSeries0 = device.calls();
    // Series are drawn in index order, so the first polyline is series 0's. Removing it from the
    // full recording gives what the pass must draw with that series hidden.
    withoutSeries0.erase(std::find_if(withoutSeries0.begin(), withoutSeries0.end(),
                                      [](const DrawCall& call) { return call.kind == DrawCall::Kind::Polyline; }));

    chart.SetWidocznosc(0, 0);
    RecordingDevice hidden;
    chart.Paint(hidden, 490, 350);
    EXPECT_EQ(hidden.calls(), withoutSeries0);

    // Showing the series again must give the first recording call for call, which proves that
    // hiding it loses neither its points nor its pen.
    chart.SetWidocznosc(0, 1);
    RecordingDevice shownAgain;
    chart.Paint(shownAgain, 490, 350);
    EXPECT_EQ(shownAgain.calls(), device.calls());
}

// Steps of 0.01 put two or three values on each of the rows from py(0.01) = 340 up to py(6.99) = 11: the
// pass thins them to one grid line, one tick and one number per row, and leaves no row without.
TEST_F(WorkedExample, StepsFinerThanAPixelLeaveNoRowWithoutItsLine)
{
    // A row is 7 / 330, about 0.021 data units high, so a step of 0.01 puts about two values on
    // each.
    chart.SetSiatka(5.0, 0.01, platform::DotPen);
    chart.SetOpisOsi('y', ExerciseAxisNumbers(0.01, "%1.2f"));
    Paint();
    std::set<int> rows;
    for (int row = 11; row <= 340; ++row)
        rows.insert(row);
    // A multiset keeps repeats, so a row drawn twice fails the comparison; a set would hide it.
    // The filter leaves out the vertical grid lines, which share the pen.
    std::multiset<int> gridRows;
    for (const std::vector<Point>& line : LinesWithPen(device, chart.model().gridPen))
        if (line[0].y == line[1].y)
            gridRows.insert(line[0].y);
    EXPECT_EQ(gridRows, std::multiset<int>(rows.begin(), rows.end()));
    std::multiset<int> tickRows;
    // The axes and the x ticks have this pen too. A y tick is the horizontal line that starts at
    // 242, 2 pixels left of the origin; the x axis is horizontal as well but starts at 10.
    for (const std::vector<Point>& tick : LinesWithPen(device, {platform::SolidPen, 1, chart.model().yAxisPen.colour}))
        if (tick[0].y == tick[1].y && tick[0].x == 242)
            tickRows.insert(tick[0].y);
    EXPECT_EQ(tickRows, std::multiset<int>(rows.begin(), rows.end()));
    // Rows 11 to 340 make 330 numbers.
    EXPECT_EQ(device.Texts().size(), 330u + 20 + 2) << "a number per row, 20 along x, two labels";
}

TEST_F(WorkedExample, GridXStepZeroRemovesVerticalLinesAndTheNumbersOfBothAxes)
{
    // The x step also governs the numbers of both axes, while the labels and the six horizontal
    // grid lines stay.
    chart.SetSiatka(0.0, 1.0, platform::DotPen);
    Paint();
    EXPECT_THAT(device.Texts(), ElementsAre("X [m]", "Ey(x) [kV/m]"));
    const std::vector<std::vector<Point>> grid = LinesWithPen(device, chart.model().gridPen);
    ASSERT_EQ(grid.size(), 6u);
    for (const std::vector<Point>& line : grid)
        EXPECT_EQ(line[0].y, line[1].y);
}

TEST_F(WorkedExample, GridYStepZeroRemovesOnlyTheHorizontalLines)
{
    chart.SetSiatka(5.0, 0.0, platform::DotPen);
    Paint();
    // Unlike the x step, a y step of 0 leaves all the numbers in place.
    EXPECT_EQ(device.Texts().size(), 20u + 6 + 2);
    const std::vector<std::vector<Point>> grid = LinesWithPen(device, chart.model().gridPen);
    ASSERT_EQ(grid.size(), 20u);
    for (const std::vector<Point>& line : grid)
        EXPECT_EQ(line[0].x, line[1].x);
}

TEST_F(WorkedExample, AnAxisDescriptionVisibleOnlyWhenItsFlagIsOne)
{
    COpisOsi notExactlyOne = ExerciseAxisNumbers(5.0);
    // The flag counts as set only at exactly 1, so 2 hides the x numbers and their ticks, although
    // it is not zero.
    notExactlyOne.visible = 2;
    chart.SetOpisOsi('x', notExactlyOne);
    Paint();
    std::vector<std::string> expected = Numbers(1, 6, 1);
    expected.push_back("X [m]");
    expected.push_back("Ey(x) [kV/m]");
    EXPECT_THAT(device.Texts(), ElementsAreArray(expected));
    // Only the six axis lines and the six y ticks are drawn in the axis colour.
    EXPECT_EQ(LinesWithPen(device, chart.model().xAxisPen).size(), 6u + 6);
}

TEST_F(WorkedExample, LabelsAreMeasuredUpFromTheChartsBottomEdge)
{
    // y = 400 is more than the chart's height of 350, so the anchor lands at 350 − 400 = −50: it
    // is not clamped to the chart. The angle of 90 degrees reaches the font as 900 tenths.
    chart.SetNapis(2, {.text = "ponad wykresem",
                       .fontFace = "Liberation Serif",
                       .colour = platform::Rgb(0, 128, 0),
                       .x = 15,
                       .y = 400,
                       .fontHeight = 12,
                       .angle = 90});
    Paint();
    const DrawCall* label = device.FindText("ponad wykresem");
    ASSERT_NE(label, nullptr);
    EXPECT_THAT(label->points, ElementsAre(Point{15, -50}));
    EXPECT_EQ(label->font, (platform::Font{12, 900, 400, "Liberation Serif"}));
    EXPECT_EQ(label->textColour, platform::Rgb(0, 128, 0));
}

TEST_F(WorkedExample, DataIsShiftedThenScaledAndTruncatedTowardZero)
{
    // Pixels per data unit. Dividing a pixel distance by them and taking off the offset gives a
    // data value that lands exactly that far from the origin.
    const double xScale = 470.0 / 102.0;
    const double yScale = 330.0 / 7.0;
    chart.SetLiczbaSerii(1);
    chart.SetSeria(0,
                   {.pen = {platform::SolidPen, 1, 0}, .pointCount = 4, .yScale = 2.0, .xOffset = 1.0, .yOffset = 0.5});
    chart.SetPunkt(-0.6 / xScale - 1.0, -0.5, 0, 0);  // x = −0.6 pixels from the origin: origin.x, not one left
    chart.SetPunkt(-1.6 / xScale - 1.0, -0.5, 1, 0);  // −1.6 pixels: one left
    chart.SetPunkt(4.0, 1.0, 2, 0);                   // (4 + 1, (1 + 0.5) × 2) = (5, 3)
    chart.SetPunkt(-1.0, 0.3 / yScale - 0.5, 3, 0);   // 0.6 pixels up: still on row 340
    Paint();
    const std::vector<DrawCall> curves = device.Calls(DrawCall::Kind::Polyline);
    ASSERT_EQ(curves.size(), 1u);
    // Rounding down would put the first point at 243 instead of 244. The third point, (5, 3),
    // gives 244 + 23 = 267 and 340 − trunc(141.43) = 199.
    EXPECT_THAT(curves[0].points, ElementsAre(Point{244, 340}, Point{243, 340}, Point{267, 199}, Point{244, 340}));
}

// A series of marks draws a cross × at each finite point, `markReach` pixels each way, and no polyline:
// (0, 0) at the origin (244, 340); (10, 3.5) at 244 + trunc(10 × 470 / 102) = 290 and
// 340 − trunc(3.5 × 330 / 7) = 175; the point that is not a number nowhere.
TEST_F(WorkedExample, MarksAreCrossesAtTheirPointsInTheirPen)
{
    // No axis or grid line has this colour, so looking up the pen finds the marks alone.
    const platform::Pen pen{platform::SolidPen, 2, platform::Rgb(0, 150, 255)};
    chart.SetLiczbaSerii(1);
    chart.SetSeria(0, {.pen = pen, .pointCount = 3, .markReach = 3});
    chart.SetPunkt(0.0, 0.0, 0, 0);
    chart.SetPunkt(10.0, 3.5, 1, 0);
    chart.SetPunkt(5.0, std::nan(""), 2, 0);
    Paint();
    EXPECT_TRUE(device.Calls(DrawCall::Kind::Polyline).empty());
    // Each cross is two strokes, first falling from the top left, then rising from the bottom
    // left. Two finite points out of three give four lines.
    EXPECT_THAT(LinesWithPen(device, pen),
                ElementsAre(ElementsAre(Point{241, 337}, Point{247, 343}), ElementsAre(Point{241, 343}, Point{247, 337}),
                            ElementsAre(Point{287, 172}, Point{293, 178}), ElementsAre(Point{287, 178}, Point{293, 172})));
}

TEST(DrawingPass, ANewChartDrawsItsBackgroundAndTwoAxesThroughTheMiddle)
{
    CWykres chart;
    RecordingDevice device;
    chart.Paint(device, 490, 350);
    const std::vector<DrawCall>& calls = device.calls();
    // The background and six axis lines are all there is: a new chart has no grid, numbers, labels
    // or curves. The origin is the plot's middle, (10 + 480) / 2 = 245 and (10 + 340) / 2 = 175.
    ASSERT_EQ(calls.size(), 7u);
    EXPECT_EQ(calls[0].kind, DrawCall::Kind::Rectangle);
    EXPECT_EQ(chart.geometry().origin, (Point{245, 175}));
    EXPECT_THAT(calls[1].points, ElementsAre(Point{10, 175}, Point{480, 175}));
    EXPECT_THAT(calls[4].points, ElementsAre(Point{245, 340}, Point{245, 10}));
}

TEST(DrawingPass, SeriesWithoutPointsDrawNoCurve)
{
    CWykres chart;
    SetUpExerciseChart(chart, 3.0);
    // Only series 0 is described, with no points; series 1 stays as SetLiczbaSerii leaves it.
    // Neither may draw a polyline.
    chart.SetLiczbaSerii(2);
    chart.SetSeria(0, {.pen = {platform::SolidPen, 2, 0}, .pointCount = 0});
    RecordingDevice device;
    chart.Paint(device, 490, 350);
    EXPECT_TRUE(device.Calls(DrawCall::Kind::Polyline).empty());

    chart.SetLiczbaSerii(0);
    RecordingDevice none;
    chart.Paint(none, 490, 350);
    EXPECT_TRUE(none.Calls(DrawCall::Kind::Polyline).empty());
}

TEST(DrawingPass, AFrameColourAboveWhiteDrawsNoOutline)
{
    // 0x1000000 is one above white, the largest RGB value, so the two lines here test both sides
    // of the limit.
    EXPECT_EQ(FramePen(0x1000000).style, platform::NoPen);
    EXPECT_EQ(FramePen(0xFFFFFF), (platform::Pen{platform::SolidPen, 1, 0xFFFFFF}));
    EXPECT_EQ(FramePen(0), (platform::Pen{platform::SolidPen, 1, 0}));
}

// A model drawn on its own, as an editor draws the model it keeps: its colours and pens are the ones drawn.
TEST(DrawingPass, DrawsAModelWithTheColoursAndPensItHolds)
{
    ChartModel model;
    model.backgroundColour = platform::Rgb(240, 240, 240);
    model.frameColour = 0x1000000;
    model.xAxisPen = {platform::DashPen, 3, platform::Rgb(255, 0, 0)};
    RecordingDevice device;
    // DrawChart takes the target rectangle and the length scale directly and returns the geometry,
    // so no CWykres is needed.
    const ChartGeometry geometry = DrawChart(model, device, {0, 0, 490, 350}, 1.0);
    EXPECT_EQ(geometry.origin, (Point{245, 175}));
    const DrawCall& background = device.calls().front();
    EXPECT_EQ(background.kind, DrawCall::Kind::Rectangle);
    EXPECT_EQ(background.pen.style, platform::NoPen);
    EXPECT_EQ(background.brush, (platform::Brush{platform::Rgb(240, 240, 240)}));
    // The axis and the two strokes of its arrowhead.
    EXPECT_THAT(LinesWithPen(device, {platform::DashPen, 3, platform::Rgb(255, 0, 0)}),
                ElementsAre(ElementsAre(Point{10, 175}, Point{480, 175}), ElementsAre(Point{480, 175}, Point{475, 173}),
                            ElementsAre(Point{480, 175}, Point{475, 177})));
}

}  // namespace
