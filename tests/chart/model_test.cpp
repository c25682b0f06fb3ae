/*
 * Checks what a chart's setters store in its model, without painting anything. Each test calls
 * setters on a new chart and reads the result back through model(). Two kinds of refusal are told
 * apart: a wrong label number or axis letter shows a message box, which Messages collects, while a
 * wrong series or point number is ignored.
 */
#include "chart/wykres.h"

#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/message_box.h"

namespace {

using testing::ElementsAre;

// Collects the texts of the message boxes shown while it lives.
class Messages {
public:
    // Declared before script_, so it is built first and destroyed last: the callback, which writes
    // here through `this`, never outlives it.
    std::vector<std::string> texts;

private:
    platform::MessageBoxScript script_{[this](std::string_view text) { texts.emplace_back(text); }};
};

TEST(ChartModel, StartsWithTheDefaults)
{
    const CWykres chart;
    EXPECT_TRUE(chart.model().series.empty());
    EXPECT_EQ(chart.model().xMin, -1.0);
    EXPECT_EQ(chart.model().xMax, 1.0);
    EXPECT_EQ(chart.model().yMin, -1.0);
    EXPECT_EQ(chart.model().yMax, 1.0);
    EXPECT_EQ(chart.model().gridXStep, 0.0);
    EXPECT_EQ(chart.model().gridYStep, 0.0);
    EXPECT_EQ(chart.model().margin, 10);
    // Colours hold red in the lowest byte and blue in the highest, so 0xE6FFFF is Rgb(255, 255,
    // 230) and 0xFF0000 below is blue.
    EXPECT_EQ(chart.model().backgroundColour, 0xE6FFFFu);
    EXPECT_EQ(chart.model().frameColour, 0xE6FFFFu);
    EXPECT_EQ(chart.model().xAxisPen, (platform::Pen{platform::SolidPen, 1, 0xFF0000}));
    EXPECT_EQ(chart.model().yAxisPen, (platform::Pen{platform::SolidPen, 1, 0xFF0000}));
    EXPECT_EQ(chart.model().gridPen, (platform::Pen{platform::DotPen, 1, 0xACACAC}));
    for (const COpisOsi* axis : {&chart.model().axisX, &chart.model().axisY}) {
        EXPECT_EQ(axis->format, "%2.1f");
        EXPECT_EQ(axis->visible, 0);
        EXPECT_EQ(axis->step, 1.0);
        EXPECT_EQ(axis->tickHalfLength, 2);
        EXPECT_EQ(axis->fontHeight, 10);
        EXPECT_EQ(axis->fontFace, "Arial");
    }
    for (const CNapis& label : chart.model().labels) {
        EXPECT_EQ(label.visible, 0);
        EXPECT_EQ(label.text, "");
        EXPECT_EQ(label.fontFace, "Arial");
    }
}

TEST(ChartModel, LabelsAreNumberedZeroToNine)
{
    Messages messages;
    CWykres chart;
    // 9 is the last valid number. The call gives no visibility, yet the stored label must be
    // visible.
    chart.SetNapis(9, {.text = "X [m]", .fontFace = "Arial", .colour = 0x0000FF, .x = 460, .y = 20, .fontHeight = 8});
    const CNapis& label = chart.model().labels[9];
    EXPECT_EQ(label.visible, 1);
    EXPECT_EQ(label.text, "X [m]");
    EXPECT_EQ(label.x, 460);
    EXPECT_EQ(label.y, 20);
    EXPECT_EQ(label.fontHeight, 8);
    EXPECT_EQ(label.colour, 0x0000FFu);
    EXPECT_TRUE(messages.texts.empty());

    // 10 is the first number past the labels and −1 the last one before them. Each call must show
    // one message, and the loop below checks that neither text reached a label.
    chart.SetNapis(10, {.text = "dziesięć", .x = 1, .y = 1, .fontHeight = 8});
    chart.SetNapis(-1, {.text = "minus jeden", .x = 1, .y = 1, .fontHeight = 8});
    EXPECT_THAT(messages.texts, ElementsAre("SetNapis: Przekroczony zakres: zakres nr od 0 do 10!!! ",
                                            "SetNapis: Przekroczony zakres: zakres nr od 0 do 10!!! "));
    for (const CNapis& other : chart.model().labels)
        EXPECT_TRUE(other.text.empty() || other.text == "X [m]");
}

TEST(ChartModel, AxisDescriptionsAreForLowerCaseXAndYOnly)
{
    Messages messages;
    CWykres chart;
    chart.SetOpisOsi('y', {.format = "%1.0f",
                           .visible = 1,
                           .step = 0.5,
                           .tickHalfLength = 3,
                           .angle = 90,
                           .textDx = -5,
                           .textDy = 1,
                           .textColour = 0x00FF00,
                           .fontHeight = 8,
                           .fontFace = "Liberation Serif"});
    // A capital letter is refused with a message, so axisX must keep its default format and stay
    // invisible.
    chart.SetOpisOsi('X', {.format = "%1.0f", .visible = 1, .step = 5.0, .textDx = -5, .textDy = 1, .fontHeight = 8});
    EXPECT_THAT(messages.texts, ElementsAre("SetOpisOsi: podaj 'x' albo 'y'"));
    EXPECT_EQ(chart.model().axisX.visible, 0);
    EXPECT_EQ(chart.model().axisX.format, "%2.1f");
    const COpisOsi& y = chart.model().axisY;
    EXPECT_EQ(y.visible, 1);
    EXPECT_EQ(y.step, 0.5);
    EXPECT_EQ(y.textDx, -5);
    EXPECT_EQ(y.textDy, 1);
    EXPECT_EQ(y.tickHalfLength, 3);
    EXPECT_EQ(y.angle, 90);
    EXPECT_EQ(y.textColour, 0x00FF00u);
    EXPECT_EQ(y.fontFace, "Liberation Serif");
}

TEST(ChartModel, SeriesKeepTheirPointsUntilSetSeriaGivesThemNewOnes)
{
    CWykres chart;
    chart.SetLiczbaSerii(2);
    ASSERT_EQ(chart.model().series.size(), 2u);
    EXPECT_EQ(chart.model().series[1].visible, 1);
    EXPECT_TRUE(chart.model().series[1].x.empty());

    chart.SetSeria(1, {.pen = {platform::DashPen, 1, 0xFF0000},
                       .pointCount = 3,
                       .yScale = 2.0,
                       .xOffset = 0.5,
                       .yOffset = -0.5});
    // The values are stored as given, although the series has a scale and offsets; those are kept
    // beside the points and applied when drawing. Point 1 is never set and keeps the 0.0 that
    // SetSeria gave it.
    chart.SetPunkt(-1.0, 4.0, 0, 1);
    chart.SetPunkt(7.0, 8.0, 2, 1);
    chart.SetPunkt(9.0, 9.0, 3, 1);   // beyond the points: ignored
    chart.SetPunkt(9.0, 9.0, 0, 2);   // beyond the series: ignored
    chart.SetWidocznosc(1, 0);
    const CSeria& series = chart.model().series[1];
    EXPECT_THAT(series.x, ElementsAre(-1.0, 0.0, 7.0));
    EXPECT_THAT(series.y, ElementsAre(4.0, 0.0, 8.0));
    EXPECT_EQ(series.visible, 0);
    EXPECT_EQ(series.penStyle, platform::DashPen);
    EXPECT_EQ(series.yScale, 2.0);
    EXPECT_EQ(series.xOffset, 0.5);
    EXPECT_EQ(series.yOffset, -0.5);

    chart.SetWidocznosc(1, 1);
    EXPECT_THAT(chart.model().series[1].y, ElementsAre(4.0, 0.0, 8.0));

    // The series is hidden first so that the SetSeria call below has a visibility to preserve.
    // That call replaces the points with zeros even for indexes that were set before.
    chart.SetWidocznosc(1, 0);
    chart.SetSeria(1, {.pen = {platform::SolidPen, 2, 0x0000FF}, .pointCount = 2});
    EXPECT_THAT(chart.model().series[1].x, ElementsAre(0.0, 0.0));
    EXPECT_THAT(chart.model().series[1].y, ElementsAre(0.0, 0.0));
    EXPECT_EQ(chart.model().series[1].visible, 0);  // SetSeria keeps the visibility

    // A count of 0 removes the series, and the visibility call that follows has nothing to act on.
    // A series added afterwards starts visible.
    chart.SetLiczbaSerii(0);
    EXPECT_TRUE(chart.model().series.empty());
    chart.SetWidocznosc(0, 1);  // no series: ignored
    chart.SetLiczbaSerii(1);
    EXPECT_EQ(chart.model().series[0].visible, 1);
}

}  // namespace
