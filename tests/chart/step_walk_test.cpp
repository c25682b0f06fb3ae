#include "chart/step_walk.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/tick_format.h"

namespace {

using testing::ElementsAreArray;

// The worked example's x direction: origin 244, 470 pixels for 102 m, a device 490 pixels wide and as much
// again on either side.
const double ExampleScale = 470.0 / 102.0;
const std::vector<PixelSpan> ExampleDevice{{-490, 980}};

TEST(StepWalk, GivesEveryStepInsideTheRangeByRepeatedAddition)
{
    std::vector<double> expected;
    for (double v = 5; v < 51; v += 5)
        expected.push_back(v);
    for (double v = -5; v > -51; v -= 5)
        expected.push_back(v);
    EXPECT_THAT(StepWalk(244, ExampleScale, ExampleDevice).Values(5, -51, 51), ElementsAreArray(expected));

    // Added up, not multiplied: the third tenth is 0.30000000000000004.
    const std::vector<double> tenths = StepWalk(10, 400, {{0, 500}}).Values(0.1, 0, 1);
    ASSERT_GE(tenths.size(), 3u);
    EXPECT_EQ(tenths[2], 0.1 + 0.1 + 0.1);
    EXPECT_NE(tenths[2], 0.3);
}

TEST(StepWalk, NothingForAStepThatIsNotPositiveOrARangeThatIsNotANumber)
{
    const StepWalk walk(244, ExampleScale, ExampleDevice);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_TRUE(walk.Values(0, -51, 51).empty());
    EXPECT_TRUE(walk.Values(-5, -51, 51).empty());
    EXPECT_TRUE(walk.Values(nan, -51, 51).empty());
    EXPECT_TRUE(walk.Values(5, nan, nan).empty());
    EXPECT_TRUE(walk.Values(std::numeric_limits<double>::infinity(), -51, 51).empty());
}

// 1e10 m between calculation points: x from −5·10^11 to 5·10^11 with a grid every 5 m would be 10^11 lines.
TEST(StepWalk, StepsNarrowerThanAPixelGiveAtMostOneValuePerPixel)
{
    const double scale = 470 / 1e12;
    const std::vector<double> values = StepWalk(245, scale, ExampleDevice).Values(5, -5e11, 5e11);
    EXPECT_GT(values.size(), 400u);
    EXPECT_LT(values.size(), 480u);
    std::set<double> pixels;
    for (const double v : values)
        pixels.insert(std::trunc(v * scale));
    EXPECT_EQ(pixels.size(), values.size());
}

// The worked example's y direction with a grid every 0.01 over 0 … 7: the additions reach each of the 330
// rows from py(0.01) = 340 up to py(6.99) = 11 two or three times; the walk gives each of them once.
TEST(StepWalk, StepsNarrowerThanAPixelGiveEveryPixelTheAdditionsReachOnce)
{
    const double scale = -330.0 / 7;
    const auto row = [scale](double v) { return 340 + std::trunc(v * scale); };
    std::set<double> reached;
    for (double v = 0.01; v < 7; v += 0.01)
        reached.insert(row(v));
    ASSERT_EQ(reached.size(), 330u);

    const std::vector<double> values = StepWalk(340, scale, {{-350, 700}}).Values(0.01, 0, 7);
    std::set<double> rows;
    for (const double v : values)
        rows.insert(row(v));
    EXPECT_EQ(rows, reached);
    EXPECT_EQ(values.size(), rows.size());
    EXPECT_TRUE(std::is_sorted(values.begin(), values.end()));

    // Both ways from 0 on the x axis: the column of 0 is reached from either side, and given once.
    const std::vector<double> columns = StepWalk(244, ExampleScale, ExampleDevice).Values(0.1, -51, 51);
    std::set<double> pixels;
    for (const double v : columns)
        pixels.insert(244 + std::trunc(v * ExampleScale));
    EXPECT_EQ(pixels.size(), columns.size());
    EXPECT_EQ(*pixels.begin(), 244 - 234);
    EXPECT_EQ(*pixels.rbegin(), 244 + 234);
    EXPECT_EQ(pixels.size(), 2u * 234 + 1);
}

TEST(StepWalk, SkipsAheadToTheVisiblePixels)
{
    // x from 1e10 to 1e10 + 100: the origin lies 4.7·10^10 pixels left of the device.
    const double scale = 470 / 100.0;
    const double origin = 10 - std::trunc(1e10 * scale);
    const std::vector<double> values = StepWalk(origin, scale, ExampleDevice).Values(5, 1e10, 1e10 + 100);
    ASSERT_FALSE(values.empty());
    EXPECT_LT(values.size(), 2000 / 23u);
    EXPECT_THAT(values.back(), 1e10 + 95);
    // The walk may start up to one step (23.5 pixels) before the visible pixels.
    EXPECT_GE(origin + std::trunc(values.front() * scale), -491 - 24);
    for (const double v : values)
        EXPECT_EQ(std::fmod(v, 5), 0) << v;
}

TEST(StepWalk, StopsWhereAddingTheStepNoLongerChangesTheValue)
{
    const double scale = 470 / 4.0;
    const double origin = 10 - std::trunc(1e16 * scale);
    EXPECT_LE(StepWalk(origin, scale, ExampleDevice).Values(1e-3, 1e16, 1e16 + 4).size(), 3u);
}

TEST(StepWalk, AScaleOfZeroPutsEveryValueOnOnePixelSoOneIsEnough)
{
    const StepWalk flat(10, 0, ExampleDevice);
    EXPECT_THAT(flat.Values(5, -1e308, 1e308), ElementsAreArray({5.0}));
    EXPECT_THAT(flat.Values(5, -1e308, 0), ElementsAreArray({-5.0}));
    EXPECT_TRUE(flat.Values(5, -1, 1).empty());
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THAT(StepWalk(10, nan, ExampleDevice).Values(5, -51, 51), ElementsAreArray({5.0}));
}

TEST(TickFormat, FormatsOneDoubleAndRefusesFormatsThatWouldReadAnythingElse)
{
    struct Case {
        const char* format;
        const char* text;  // nullptr: refused
    };
    for (const Case& c : {Case{"%1.0f", "-5"}, Case{"%2.1f", "-5.0"}, Case{"%+08.2e", "-5.00e+00"},
                          Case{"%g m", "-5 m"}, Case{"%lf", "-5.000000"}, Case{"100%% %.0f", "100% -5"},
                          Case{"bez liczby", "bez liczby"}, Case{"", ""}, Case{"%s", nullptr}, Case{"%d", nullptr},
                          Case{"%n", nullptr}, Case{"%f %f", nullptr}, Case{"%*f", nullptr}, Case{"%.*f", nullptr},
                          Case{"%Lf", nullptr}, Case{"%hf", nullptr}, Case{"%1000f", nullptr}, Case{"%", nullptr},
                          Case{"%1.0", nullptr}, Case{"%1$f", nullptr}}) {
        SCOPED_TRACE(c.format);
        const std::optional<std::string> text = FormatTick(c.format, -5.0);
        if (c.text) {
            ASSERT_TRUE(text.has_value());
            EXPECT_EQ(*text, c.text);
        } else {
            EXPECT_FALSE(text.has_value());
        }
    }
}

}  // namespace
