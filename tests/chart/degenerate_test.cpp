// Charts that no exercise sets up on purpose but real input can produce: calculation points 1e10 m or
// 1e-300 m apart, profiles that are not numbers, empty or reversed ranges, steps that do not advance. Each
// must draw at once, on the recording device, on an image and on a printer page, and never more than one
// grid line per pixel. A drawing that hangs runs into the test's time-out.

#include <climits>
#include <functional>
#include <limits>
#include <set>
#include <string>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "example_charts.h"
#include "platform/qt/qt_device.h"
#include "recording_device.h"

namespace {

using testing_support::DrawCall;
using testing_support::RecordingDevice;
using testing_support::RecordingPrinter;

constexpr double Nan = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// One bad input: setUp runs on a chart that is already complete, so a case changes just what it is
// about and the rest stays ordinary.
struct DegenerateChart {
    const char* name;
    std::function<void(CWykres&)> setUp;  // applied to the exercises' chart with two profiles
};

// GoogleTest finds this overload by argument-dependent lookup and shows the case's name in its
// messages instead of the object's bytes.
void PrintTo(const DegenerateChart& chart, std::ostream* out)
{
    *out << chart.name;
}

// Every case runs through all three parameterized tests below. Some fail only in arithmetic: the
// range from -1e308 to 1e308 has finite ends, but its width overflows to infinity.
const DegenerateChart Cases[] = {
    {"Spacing1e10", [](CWykres& c) { SetUpExerciseChart(c, 3.0, 1e10), AddTwoProfiles(c, 1e10); }},
    {"Spacing1e300", [](CWykres& c) { SetUpExerciseChart(c, 3.0, 1e300), AddTwoProfiles(c, 1e300); }},
    {"SpacingTiny", [](CWykres& c) { SetUpExerciseChart(c, 3.0, 1e-300), AddTwoProfiles(c, 1e-300); }},
    {"StepsFarBelowAPixel",
     [](CWykres& c) {
         // 5e-324 is the smallest positive double; halving it gives zero, and dividing an ordinary
         // range by it gives infinity.
         c.SetSiatka(1e-300, 5e-324, platform::DotPen);
         c.SetOpisOsi('x', ExerciseAxisNumbers(1e-300));
         c.SetOpisOsi('y', ExerciseAxisNumbers(5e-324, "%g"));
     }},
    {"StepThatNoLongerAdvances",
     [](CWykres& c) {
         // Doubles near 1e16 lie 2 apart, so adding a step of 1e-3 gives the same number again,
         // and a loop that adds the step until it passes the end would never finish.
         c.SetZakresX(1e16, 1e16 + 4);
         // Near 1e17 the spacing is 16, so -1e17 + 2 rounds back to -1e17 and this range is empty
         // as well.
         c.SetZakresY(-1e17, -1e17 + 2);
         c.SetSiatka(1e-3, 1e-3, platform::DotPen);
         c.SetOpisOsi('x', ExerciseAxisNumbers(1e-3));
         c.SetOpisOsi('y', ExerciseAxisNumbers(1e-3));
     }},
    {"RangeFarFromZero", [](CWykres& c) { c.SetZakresX(1e10, 1e10 + 100), c.SetZakresY(-1e12 - 7, -1e12); }},
    {"ProfileMaximumNotANumber", [](CWykres& c) { c.SetZakresY(0.0, Nan); }},
    {"RangesNotANumber", [](CWykres& c) { c.SetZakresX(Nan, Nan), c.SetZakresY(Nan, 3); }},
    {"RangesInfinite", [](CWykres& c) { c.SetZakresX(-Inf, Inf), c.SetZakresY(0, Inf); }},
    {"RangesWiderThanADouble", [](CWykres& c) { c.SetZakresX(-1e308, 1e308), c.SetSiatka(1e307, 1e307, 2); }},
    {"RangesEmpty", [](CWykres& c) { c.SetZakresX(0, 0), c.SetZakresY(5, 5); }},
    {"RangesReversed", [](CWykres& c) { c.SetZakresX(51, -51), c.SetZakresY(3, 0); }},
    {"StepsNotPositive",
     [](CWykres& c) {
         c.SetOpisOsi('x', ExerciseAxisNumbers(0.0));
         c.SetOpisOsi('y', ExerciseAxisNumbers(-1.0));
         // NaN makes every ordered comparison false, so a test such as "step <= 0" would not catch
         // it, unlike the zero and the negative step above.
         c.SetSiatka(5.0, Nan, platform::DotPen);
     }},
    {"StepsInfiniteOrNotANumber",
     [](CWykres& c) {
         c.SetOpisOsi('x', ExerciseAxisNumbers(Inf));
         c.SetOpisOsi('y', ExerciseAxisNumbers(Nan));
         c.SetSiatka(Inf, -Inf, platform::DotPen);
     }},
    {"PixelLengthsAtTheirLimits",
     [](CWykres& c) {
         // Negating INT_MIN or adding to INT_MAX overflows an int, which is undefined behaviour,
         // so these values probe each sum made with a length, an offset or an angle.
         c.SetOpisOsi('x', {.format = "%1.0f",
                            .visible = 1,
                            .step = 5.0,
                            .tickHalfLength = INT_MAX,
                            .angle = INT_MIN,
                            .textDx = INT_MIN,
                            .textDy = INT_MAX,
                            .fontHeight = INT_MAX});
         c.SetOpisOsi('y', {.format = "%1.0f",
                            .visible = 1,
                            .step = 1.0,
                            .tickHalfLength = INT_MIN,
                            .angle = INT_MAX,
                            .textDx = INT_MAX,
                            .textDy = INT_MIN,
                            .fontHeight = INT_MIN});
         c.SetNapis(2, {.text = "daleko", .x = INT_MAX, .y = INT_MIN, .fontHeight = INT_MAX, .angle = INT_MAX});
         c.SetNapis(3, {.text = "też daleko", .x = INT_MIN, .y = INT_MAX, .fontHeight = 100000, .angle = INT_MIN});
         c.SetSeria(0, {.pen = {platform::SolidPen, INT_MAX, 0xFF}, .pointCount = 100});
     }},
    {"HugeTextOnTheChart",
     [](CWykres& c) {
         c.SetNapis(0, {.text = "Ey(x) [kV/m] Ey(x) [kV/m]", .x = 10, .y = 300, .fontHeight = 100000, .angle = 45});
         COpisOsi y = ExerciseAxisNumbers(1.0);
         // The axis numbers become many times taller than the 350 pixels of the chart.
         y.fontHeight = 5000;
         c.SetOpisOsi('y', y);
     }},
    {"PointsNotFinite",
     [](CWykres& c) {
         // The arguments are x, y, the point's index and its series: here x is not a number, next
         // y is infinite, and then both are finite but far beyond any pixel an int can hold.
         c.SetPunkt(Nan, 1.0, 3, 0);
         c.SetPunkt(4.0, Inf, 7, 0);
         c.SetPunkt(1e300, -1e300, 9, 0);
         // A bad scale and offset spoil all three points of this series, though the points
         // themselves are ordinary.
         c.SetSeria(1, {.pen = {platform::DashPen, 1, 0xFF0000}, .pointCount = 3, .yScale = Nan, .xOffset = Inf});
     }},
    {"FormatsThatReadOtherArguments",
     [](CWykres& c) {
         // Given to a printf-style function with a double, "%s" would read the argument as a
         // pointer and "%n" would write through one.
         c.SetOpisOsi('x', ExerciseAxisNumbers(5.0, "%s"));
         c.SetOpisOsi('y', ExerciseAxisNumbers(1.0, "%n%d"));
     }},
};

class DegenerateCharts : public testing::TestWithParam<DegenerateChart> {
protected:
    DegenerateCharts()
    {
        // The order matters: the ordinary chart and its profiles come first, because the case's
        // setUp overwrites parts of them.
        SetUpExerciseChart(chart, 3.0);
        AddTwoProfiles(chart);
        GetParam().setUp(chart);
    }

    CWykres chart;
};

TEST_P(DegenerateCharts, DrawPromptlyWithAtMostOneGridLinePerPixel)
{
    RecordingDevice device;
    chart.Paint(device, 490, 350);

    // Whatever the input, the device must get back the drawing objects that were selected before.
    EXPECT_TRUE(device.SelectionsRestoredStepByStep());
    EXPECT_EQ(device.calls().front().kind, DrawCall::Kind::Rectangle);
    std::set<int> columns;
    std::set<int> rows;
    int gridLines = 0;
    for (const DrawCall& line : device.Calls(DrawCall::Kind::Line)) {
        // Grid lines are recognised by their pen alone, so other lines drawn with an equal pen
        // would be counted too.
        if (line.pen != chart.model().gridPen)
            continue;
        ++gridLines;
        const bool vertical = line.points[0].x == line.points[1].x;
        // insert() reports false in its second member when the column or row is already taken,
        // which means an earlier grid line lies on the same pixels.
        const bool fresh = vertical ? columns.insert(line.points[0].x).second : rows.insert(line.points[0].y).second;
        // A line whose ends coincide is excused. It also counts as vertical, since both its x
        // values are equal.
        EXPECT_TRUE(fresh || line.points[0] == line.points[1]) << "two grid lines on one pixel";
    }
    // The pixels of the device and as much again on every side, in both directions.
    EXPECT_LE(gridLines, 2 * 3 * (490 + 350));
    // This limit of 16800 calls covers everything drawn, so it also catches runaway ticks and axis
    // numbers, which the grid count misses.
    EXPECT_LE(device.calls().size(), 20u * (490 + 350));
}

TEST_P(DegenerateCharts, PaintPromptlyOnAnImage)
{
    QImage image(490, 350, QImage::Format_RGB32);
    {
        // The inner block destroys the painter, and so ends the painting, before the pixel is
        // read.
        QPainter painter(&image);
        platform::QtDevice device(painter);
        chart.Paint(device, 490, 350);
    }
    // The constructor leaves the image's pixels uninitialised, so this colour near the corner
    // shows that the chart painted its background even for bad input.
    EXPECT_EQ(image.pixel(3, 3), qRgb(255, 255, 230));
}

TEST_P(DegenerateCharts, PrintPromptly)
{
    RecordingPrinter::Log log;
    RecordingPrinter printer(4800, log);
    chart.Drukuj(printer, 490, 350);
    EXPECT_TRUE(printer.recording().SelectionsRestoredStepByStep());
    // A page 4800 wide in the proportions of 490 by 350 is 4800 * 350 / 490 = 3428 high, rounded
    // down; the limit per pixel of width and height is the same as on the screen.
    EXPECT_LE(printer.recording().calls().size(), 20u * (4800 + 3428));
}

// GoogleTest builds each test's name from the case's name, which must therefore be unique and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Chart, DegenerateCharts, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<DegenerateChart>& info) { return info.param.name; });

// The chart stays usable when the profile's maximum is not a number: the x direction, its grid and its
// numbers are drawn as usual, with the x axis on the plot's bottom edge.
TEST(DegenerateChart, ARangeThatIsNotANumberLeavesTheOtherDirectionIntact)
{
    CWykres chart;
    SetUpExerciseChart(chart, Nan);
    RecordingDevice device;
    chart.Paint(device, 490, 350);
    EXPECT_EQ(chart.geometry().origin, (platform::Point{244, 340}));
    // The scale is zero rather than NaN, which would spread to each y computed from it; converting
    // NaN to an int is undefined.
    EXPECT_EQ(chart.geometry().yScale, 0.0);
    // ASSERT ends the test here if the text is absent, since the next line dereferences the
    // pointer.
    ASSERT_NE(device.FindText("50"), nullptr);
    // The number's y of 341 is one pixel below the axis, which lies at 340.
    EXPECT_EQ(device.FindText("50")->points[0], (platform::Point{469, 341}));
    ASSERT_NE(device.FindText("-50"), nullptr);
}

// A curve is broken where a point is not a finite number, instead of being drawn to some made-up place.
TEST(DegenerateChart, CurvesBreakAtPointsThatAreNotFinite)
{
    CWykres chart;
    SetUpExerciseChart(chart, 3.0);
    // With a single series, every polyline recorded below is a piece of this one curve.
    chart.SetLiczbaSerii(1);
    chart.SetSeria(0, {.pen = {platform::SolidPen, 1, 0}, .pointCount = 6});
    // Points 2 and 4 are the breaks, which leaves the pieces 0 to 1, 3 alone and 5 alone.
    const double ys[] = {1.0, 2.0, Nan, 1.0, Inf, 2.0};
    for (int j = 0; j < 6; ++j)
        chart.SetPunkt(j, ys[j], j, 0);
    RecordingDevice device;
    chart.Paint(device, 490, 350);
    const std::vector<DrawCall> curves = device.Calls(DrawCall::Kind::Polyline);
    // The count must hold before the pieces are indexed.
    ASSERT_EQ(curves.size(), 3u);
    EXPECT_EQ(curves[0].points.size(), 2u);
    // A finite point between two breaks is still drawn, as a polyline of one point.
    EXPECT_EQ(curves[1].points.size(), 1u);
    EXPECT_EQ(curves[2].points.size(), 1u);
}

}  // namespace
