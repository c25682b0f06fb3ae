#include "line/field_map_drawing.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "recording_device.h"

namespace line {
namespace {

using testing_support::DrawCall;
using testing_support::RecordingDevice;

// The scale of values from 0.5 to 250: up to the decade above the largest, 1000, down to the smallest's
// decade, 0.1, which lies within four decades of the largest's (100).
TEST(FieldMapScale, SpansWholeDecadesFromTheSmallestToTheLargest)
{
    const MapGrid grid{{0, 1}, {0, 1}, {0.5, 3, 250, NAN}};
    const LogScale scale = ScaleOf(grid);
    EXPECT_DOUBLE_EQ(scale.low, 0.1);
    EXPECT_DOUBLE_EQ(scale.high, 1000);
    // A far point of 1e-9 does not stretch the scale beyond four decades below the largest's decade.
    const LogScale far = ScaleOf({{0, 1}, {0, 1}, {1e-9, 3, 250, 0}});
    EXPECT_DOUBLE_EQ(far.low, 0.01);
    EXPECT_DOUBLE_EQ(far.high, 1000);
}

// The ramp's ends and its middle (10, two decades up the four of 0.1 … 1000) are its stops; beyond the
// ends the ends' colours.
TEST(FieldMapScale, ColoursRunFromBlueThroughGreenToRed)
{
    const LogScale scale{0.1, 1000};
    EXPECT_EQ(ScaleColour(scale, 0.1), platform::Rgb(0, 0, 160));
    EXPECT_EQ(ScaleColour(scale, 10), platform::Rgb(40, 190, 60));
    EXPECT_EQ(ScaleColour(scale, 1000), platform::Rgb(220, 30, 20));
    EXPECT_EQ(ScaleColour(scale, 1e-6), platform::Rgb(0, 0, 160));
    EXPECT_EQ(ScaleColour(scale, 1e9), platform::Rgb(220, 30, 20));
}

// The limits, then the decades strictly inside the scale that are not limits.
TEST(FieldMapScale, LevelsAreTheLimitsAndTheDecadesBetween)
{
    EXPECT_EQ(MapLevels({0.1, 1000}, {1, 5}), (std::vector<double>{1, 5, 10, 100}));
}

// One cell of 20 m × 10 m over a 490 × 350 picture, the chart's size: the plot area from x = 40 to 420 and
// y = 18 to 330,
// the cell filling it, the isoline of the limit 2 (the cell's values 1 on the left, 3 on the right)
// straight up the middle 2 pixels wide, the ground along the bottom, the computation height 2 m dashed at
// 330 − 2 / 10 · 312 = 267.6, the wire at (0, 5) a 4-pixel square round (230, 174).
// A scale of four decades in 64 bands has a sixteenth of a decade to a band: a value takes the colour at
// the middle of its band, 10^(k / 16 + 1 / 32) for band k; the ends and a value not a number take the end
// bands'.
TEST(BandedScale, GivesEachValueTheColourAtItsBandsMiddle)
{
    const LogScale scale{1.0, 1e4};
    const BandedScale bands(scale);
    const auto middle = [&](int band) { return ScaleColour(scale, std::pow(10.0, band / 16.0 + 1.0 / 32)); };
    struct Case {
        double value;
        int band;
    };
    for (const Case& c : std::vector<Case>{{1.0, 0},
                                           {1.1, 0},
                                           {std::pow(10.0, 1.0 / 16) * 1.0001, 1},
                                           {99.0, 31},
                                           {101.0, 32},
                                           {9999.0, 63},
                                           {1e-3, 0},
                                           {1e9, 63},
                                           {std::nan(""), 0}})
        EXPECT_EQ(bands.Colour(c.value), middle(c.band)) << c.value;
    EXPECT_NE(middle(0), middle(63));
}

TEST(FieldMapDrawing, DrawsTheCellsIsolinesGroundHeightAndWiresWhereTheMetresLie)
{
    std::vector<MapPanel> panels = {{{{-10, 10}, {0, 10}, {1, 3, 1, 3}}, {2}, "kV/m", "|E|", {2.0}, {{0, 5}}}};
    RecordingDevice device;
    DrawFieldMap(device, panels, 490, 350);
    EXPECT_TRUE(device.SelectionsRestoredStepByStep());
    const std::vector<DrawCall> rectangles = device.Calls(DrawCall::Kind::Rectangle);
    ASSERT_GE(rectangles.size(), 3u);
    EXPECT_EQ(rectangles[0].rect, (platform::Rect{0, 0, 490, 350}));
    EXPECT_EQ(rectangles[1].rect, (platform::Rect{40, 18, 420, 330}));
    EXPECT_EQ(rectangles[1].pen.style, platform::NoPen);
    const auto wire = std::find_if(rectangles.begin(), rectangles.end(), [](const DrawCall& call) {
        return call.brush.colour == platform::Rgb(0, 0, 0);
    });
    ASSERT_NE(wire, rectangles.end());
    EXPECT_EQ(wire->rect, (platform::Rect{228, 172, 232, 176}));

    const std::vector<DrawCall> lines = device.Calls(DrawCall::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].points, (std::vector<platform::Point>{{230, 330}, {230, 18}}));
    EXPECT_EQ(lines[0].pen.width, 2);
    EXPECT_EQ(lines[1].points, (std::vector<platform::Point>{{40, 330}, {420, 330}}));
    EXPECT_EQ(lines[2].points, (std::vector<platform::Point>{{40, 268}, {420, 268}}));
    EXPECT_EQ(lines[2].pen.style, platform::DashPen);
    EXPECT_NE(device.FindText("|E| [kV/m]"), nullptr);
}

// A span of heights, 1 m to 4 m, dashed at both its ends: 330 − 1 / 10 · 312 = 298.8 and 330 − 4 / 10 · 312
// = 205.2; the panels of a line with a span carry its ends, those of a line without one its height.
TEST(FieldMapDrawing, DrawsASpanOfHeightsByItsEnds)
{
    std::vector<MapPanel> panels = {{{{-10, 10}, {0, 10}, {1, 3, 1, 3}}, {}, "kV/m", "|E|", {1.0, 4.0}, {}}};
    RecordingDevice device;
    DrawFieldMap(device, panels, 490, 350);
    std::vector<std::vector<platform::Point>> dashed;
    for (const DrawCall& call : device.Calls(DrawCall::Kind::Line))
        if (call.pen.style == platform::DashPen)
            dashed.push_back(call.points);
    EXPECT_EQ(dashed, (std::vector<std::vector<platform::Point>>{{{40, 299}, {420, 299}}, {{40, 205}, {420, 205}}}));

    Line line;
    line.heights = {0.3, 2.0};
    EXPECT_EQ(MapPanels(FieldMap{}, line, LineWires{}).front().heights, (std::vector<double>{0.3, 2.0}));
    line.heights.clear();
    line.height = 1.5;
    EXPECT_EQ(MapPanels(FieldMap{}, line, LineWires{}).front().heights, (std::vector<double>{1.5}));
}

}  // namespace
}  // namespace line
