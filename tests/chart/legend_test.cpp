// The legend: a box in the plot area's top right corner naming the curves on show, each by a stroke in its
// pen and its text, drawn last, over everything else; scaled with the chart for a page.

#include <algorithm>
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
using testing_support::DrawCall;
using testing_support::RecordingDevice;

const platform::Pen Red2{platform::SolidPen, 2, platform::Rgb(255, 0, 0)};
const platform::Pen BlueDashed{platform::DashPen, 1, platform::Rgb(0, 0, 255)};
const platform::Colour Grey = platform::Rgb(128, 128, 128);
const platform::Colour Background = platform::Rgb(255, 255, 230);

class Legend : public testing::Test {
protected:
    Legend()
    {
        SetUpExerciseChart(chart, 7.0);
        AddTwoProfiles(chart);
        chart.SetLegenda({.entries = {{0, "|Ey|"}, {1, "granica 5 kV/m"}}, .width = 90});
    }

    // The calls after the last label: the legend's.
    std::vector<DrawCall> LegendCalls(const RecordingDevice& device) const
    {
        const std::vector<DrawCall>& calls = device.calls();
        const auto lastLabel = std::find_if(calls.rbegin(), calls.rend(),
                                            [](const DrawCall& call) { return call.text == "Ey(x) [kV/m]"; });
        return {lastLabel.base(), calls.end()};
    }

    CWykres chart;
};

// On the frame's 490 × 350: the plot's right edge at 480 and top at 10, the box 4 pixels inside them, 90
// wide; two lines of 11 pixels with 4 of room above and below: 14 to 44 down. Each stroke from 4 to 20
// pixels into the box at 5 pixels below its line's top, each text 24 pixels in, at its line's top.
TEST_F(Legend, NamesEachCurveByAStrokeInItsPenInTheTopRightCorner)
{
    RecordingDevice device;
    chart.Paint(device, 490, 350);
    const std::vector<DrawCall> legend = LegendCalls(device);
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_EQ(legend[0].kind, DrawCall::Kind::Rectangle);
    EXPECT_EQ(legend[0].rect, (platform::Rect{386, 14, 476, 44}));
    EXPECT_EQ(legend[0].brush.colour, Background);
    EXPECT_EQ(legend[0].pen, (platform::Pen{platform::SolidPen, 1, Grey}));

    EXPECT_EQ(legend[1].kind, DrawCall::Kind::Line);
    EXPECT_THAT(legend[1].points, ElementsAre(Point{390, 23}, Point{406, 23}));
    EXPECT_EQ(legend[1].pen, Red2);
    EXPECT_EQ(legend[2].text, "|Ey|");
    EXPECT_THAT(legend[2].points, ElementsAre(Point{410, 18}));
    EXPECT_THAT(legend[3].points, ElementsAre(Point{390, 34}, Point{406, 34}));
    EXPECT_EQ(legend[3].pen, BlueDashed);
    EXPECT_EQ(legend[4].text, "granica 5 kV/m");
    EXPECT_THAT(legend[4].points, ElementsAre(Point{410, 29}));
    for (const DrawCall* text : {&legend[2], &legend[4]}) {
        EXPECT_EQ(text->font, (platform::Font{8, 0, 400, "Arial"}));
        EXPECT_EQ(text->textColour, 0u);
    }
    EXPECT_TRUE(device.SelectionsRestoredStepByStep());
}

// A series of marks is named by one mark where the stroke's middle would be: the box's left edge 386 plus
// 12, at the line's middle 23, reaching 3 pixels each way in the series' pen.
TEST_F(Legend, NamesMarksByAMark)
{
    chart.SetSeria(0, {.pen = Red2, .pointCount = 0, .markReach = 3});
    RecordingDevice device;
    chart.Paint(device, 490, 350);
    const std::vector<DrawCall> legend = LegendCalls(device);
    ASSERT_EQ(legend.size(), 6u);
    EXPECT_THAT(legend[1].points, ElementsAre(Point{395, 20}, Point{401, 26}));
    EXPECT_THAT(legend[2].points, ElementsAre(Point{395, 26}, Point{401, 20}));
    EXPECT_EQ(legend[1].pen, Red2);
    EXPECT_EQ(legend[2].pen, Red2);
    EXPECT_EQ(legend[3].text, "|Ey|");
    EXPECT_THAT(legend[4].points, ElementsAre(Point{390, 34}, Point{406, 34}));
}

// A hidden curve leaves the legend, the others move up; with every curve hidden, or no entries at all, the
// chart draws exactly what it draws without a legend.
TEST_F(Legend, ShowsOnlyTheCurvesOnShow)
{
    chart.SetWidocznosc(0, 0);
    RecordingDevice oneHidden;
    chart.Paint(oneHidden, 490, 350);
    const std::vector<DrawCall> legend = LegendCalls(oneHidden);
    ASSERT_EQ(legend.size(), 3u);
    EXPECT_EQ(legend[0].rect, (platform::Rect{386, 14, 476, 33}));
    EXPECT_EQ(legend[1].pen, BlueDashed);
    EXPECT_THAT(legend[1].points, ElementsAre(Point{390, 23}, Point{406, 23}));
    EXPECT_EQ(legend[2].text, "granica 5 kV/m");

    chart.SetWidocznosc(1, 0);
    RecordingDevice allHidden;
    chart.Paint(allHidden, 490, 350);
    chart.SetLegenda({});
    RecordingDevice without;
    chart.Paint(without, 490, 350);
    EXPECT_EQ(allHidden.calls(), without.calls());
    EXPECT_TRUE(LegendCalls(without).empty());
}

// At twice the size (a page twice the screen's width) every length of the box doubles; pens stay.
TEST_F(Legend, ScalesWithTheChart)
{
    RecordingDevice device;
    DrawChart(chart.model(), device, {0, 0, 980, 700}, 2.0);
    const std::vector<DrawCall> legend = LegendCalls(device);
    ASSERT_EQ(legend.size(), 5u);
    EXPECT_EQ(legend[0].rect, (platform::Rect{772, 28, 952, 88}));
    EXPECT_THAT(legend[1].points, ElementsAre(Point{780, 46}, Point{812, 46}));
    EXPECT_EQ(legend[1].pen, Red2);
    EXPECT_THAT(legend[2].points, ElementsAre(Point{820, 36}));
    EXPECT_EQ(legend[2].font.height, 16);
}

}  // namespace
