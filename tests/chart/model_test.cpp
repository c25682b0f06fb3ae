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
    std::vector<std::string> texts;

private:
    platform::MessageBoxScript script_{[this](std::string_view text) { texts.emplace_back(text); }};
};

TEST(ChartModel, StartsWithTheDefaults)
{
    const CWykres chart;
    EXPECT_TRUE(chart.series().empty());
    EXPECT_EQ(chart.xMin(), -1.0);
    EXPECT_EQ(chart.xMax(), 1.0);
    EXPECT_EQ(chart.yMin(), -1.0);
    EXPECT_EQ(chart.yMax(), 1.0);
    EXPECT_EQ(chart.gridXStep(), 0.0);
    EXPECT_EQ(chart.gridYStep(), 0.0);
    EXPECT_EQ(chart.margin(), 10);
    EXPECT_EQ(chart.backgroundColour(), 0xE6FFFFu);
    EXPECT_EQ(chart.frameColour(), 0xE6FFFFu);
    EXPECT_EQ(chart.xAxisPen(), (platform::Pen{platform::SolidPen, 1, 0xFF0000}));
    EXPECT_EQ(chart.yAxisPen(), (platform::Pen{platform::SolidPen, 1, 0xFF0000}));
    EXPECT_EQ(chart.gridPen(), (platform::Pen{platform::DotPen, 1, 0xACACAC}));
    for (const COpisOsi* axis : {&chart.axisX(), &chart.axisY()}) {
        EXPECT_EQ(axis->format, "%2.1f");
        EXPECT_EQ(axis->visible, 0);
        EXPECT_EQ(axis->step, 1.0);
        EXPECT_EQ(axis->tickHalfLength, 2);
        EXPECT_EQ(axis->fontHeight, 10);
        EXPECT_EQ(axis->fontFace, "Arial");
    }
    for (const CNapis& label : chart.labels()) {
        EXPECT_EQ(label.visible, 0);
        EXPECT_EQ(label.text, "");
        EXPECT_EQ(label.fontFace, "Arial");
    }
}

TEST(ChartModel, LabelsAreNumberedZeroToNine)
{
    Messages messages;
    CWykres chart;
    chart.SetNapis(9, 460, 20, "X [m]", 0, 8, 0x0000FF, "Arial");
    const CNapis& label = chart.labels()[9];
    EXPECT_EQ(label.visible, 1);
    EXPECT_EQ(label.text, "X [m]");
    EXPECT_EQ(label.x, 460);
    EXPECT_EQ(label.y, 20);
    EXPECT_EQ(label.fontHeight, 8);
    EXPECT_EQ(label.colour, 0x0000FFu);
    EXPECT_TRUE(messages.texts.empty());

    chart.SetNapis(10, 1, 1, "dziesięć", 0, 8, 0, "Arial");
    chart.SetNapis(-1, 1, 1, "minus jeden", 0, 8, 0, "Arial");
    EXPECT_THAT(messages.texts, ElementsAre("SetNapis: Przekroczony zakres: zakres nr od 0 do 10!!! ",
                                            "SetNapis: Przekroczony zakres: zakres nr od 0 do 10!!! "));
    for (const CNapis& other : chart.labels())
        EXPECT_TRUE(other.text.empty() || other.text == "X [m]");
}

TEST(ChartModel, AxisDescriptionsAreForLowerCaseXAndYOnly)
{
    Messages messages;
    CWykres chart;
    chart.SetOpisOsi('y', 1, 0.5, "%1.0f", -5, 1, 3, 90, 8, 0x00FF00, "Liberation Serif");
    chart.SetOpisOsi('X', 1, 5.0, "%1.0f", -5, 1, 2, 0, 8, 0, "Arial");
    EXPECT_THAT(messages.texts, ElementsAre("SetOpisOsi: podaj 'x' albo 'y'"));
    EXPECT_EQ(chart.axisX().visible, 0);
    EXPECT_EQ(chart.axisX().format, "%2.1f");
    const COpisOsi& y = chart.axisY();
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
    ASSERT_EQ(chart.series().size(), 2u);
    EXPECT_EQ(chart.series()[1].visible, 1);
    EXPECT_TRUE(chart.series()[1].x.empty());

    chart.SetSeria(platform::DashPen, 1, 0xFF0000, 3, 1, 2.0, 0.5, -0.5);
    chart.SetPunkt(-1.0, 4.0, 0, 1);
    chart.SetPunkt(7.0, 8.0, 2, 1);
    chart.SetPunkt(9.0, 9.0, 3, 1);   // beyond the points: ignored
    chart.SetPunkt(9.0, 9.0, 0, 2);   // beyond the series: ignored
    chart.SetWidocznosc(1, 0);
    const CSeria& series = chart.series()[1];
    EXPECT_THAT(series.x, ElementsAre(-1.0, 0.0, 7.0));
    EXPECT_THAT(series.y, ElementsAre(4.0, 0.0, 8.0));
    EXPECT_EQ(series.visible, 0);
    EXPECT_EQ(series.penStyle, platform::DashPen);
    EXPECT_EQ(series.yScale, 2.0);
    EXPECT_EQ(series.xOffset, 0.5);
    EXPECT_EQ(series.yOffset, -0.5);

    chart.SetWidocznosc(1, 1);
    EXPECT_THAT(chart.series()[1].y, ElementsAre(4.0, 0.0, 8.0));

    chart.SetWidocznosc(1, 0);
    chart.SetSeria(platform::SolidPen, 2, 0x0000FF, 2, 1, 1.0, 0.0, 0.0);
    EXPECT_THAT(chart.series()[1].x, ElementsAre(0.0, 0.0));
    EXPECT_THAT(chart.series()[1].y, ElementsAre(0.0, 0.0));
    EXPECT_EQ(chart.series()[1].visible, 0);  // SetSeria keeps the visibility

    chart.SetLiczbaSerii(0);
    EXPECT_TRUE(chart.series().empty());
    chart.SetWidocznosc(0, 1);  // no series: ignored
    chart.SetLiczbaSerii(1);
    EXPECT_EQ(chart.series()[0].visible, 1);
}

}  // namespace
