#include "platform/line_pixels.h"

#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

struct HandedRun {
    int x, y, width;
    friend bool operator==(const HandedRun&, const HandedRun&) = default;
};

constexpr Rect Everywhere = {-1000, -1000, 1000, 1000};

// The runs a polyline through `points` hands over, in order.
std::vector<HandedRun> Runs(const Pen& pen, std::vector<Point> points, Rect clip = Everywhere)
{
    std::vector<HandedRun> runs;
    LinePixels pixels(pen, clip, [&](int x, int y, int width) { runs.push_back({x, y, width}); });
    for (std::size_t i = 1; i < points.size(); ++i)
        pixels.Line(points[i - 1], points[i]);
    return runs;
}

Pixels Set(const Pen& pen, std::vector<Point> points, Rect clip = Everywhere)
{
    Pixels set;
    for (const HandedRun& run : Runs(pen, std::move(points), clip))
        for (int x = run.x; x < run.x + run.width; ++x)
            set.insert({x, run.y});
    return set;
}

std::size_t Count(const std::vector<HandedRun>& runs)
{
    std::size_t count = 0;
    for (const HandedRun& run : runs)
        count += static_cast<std::size_t>(run.width);
    return count;
}

constexpr Pen Thin = {SolidPen, 1, 0};

// The eight directions, steep and flat: the start pixel is drawn, the end pixel is not, and the pixels
// between are those of the same line drawn the other way.
class Direction : public testing::TestWithParam<Point> {};

TEST_P(Direction, DrawsTheStartPixelNotTheEndAndTheSamePixelsBetweenEitherWay)
{
    const Point a = {20, 30};
    const Point b = {a.x + GetParam().x, a.y + GetParam().y};
    Pixels forth = Set(Thin, {a, b});
    Pixels back = Set(Thin, {b, a});
    const auto steps = static_cast<std::size_t>(std::max(std::abs(GetParam().x), std::abs(GetParam().y)));
    EXPECT_EQ(Count(Runs(Thin, {a, b})), steps) << "one pixel a step, none twice";
    EXPECT_EQ(forth.size(), steps);
    EXPECT_TRUE(forth.contains({a.x, a.y}));
    EXPECT_FALSE(forth.contains({b.x, b.y}));
    forth.insert({b.x, b.y});
    back.insert({a.x, a.y});
    EXPECT_EQ(forth, back);
}

INSTANTIATE_TEST_SUITE_P(EightDirections, Direction,
                         testing::Values(Point{7, 3}, Point{-7, 3}, Point{7, -3}, Point{-7, -3}, Point{3, 7},
                                         Point{-3, 7}, Point{3, -7}, Point{-3, -7}, Point{9, 0}, Point{0, -9},
                                         Point{5, 5}, Point{-5, 5}));

TEST(LinePixels, TakesTheNearestPixelToTheLineAndAHalfToTheSmallerCoordinate)
{
    // 0.25, 0.5 and 0.75 of a pixel above the row the line starts on.
    EXPECT_EQ(Set(Thin, {{0, 0}, {4, 1}}), (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 1}}));
    // The x axis's upper arrowhead stroke in the worked example: from the tip back up to (473, 338).
    EXPECT_EQ(Set(Thin, {{478, 340}, {473, 338}}),
              (Pixels{{478, 340}, {477, 340}, {476, 339}, {475, 339}, {474, 338}}));
}

TEST(LinePixels, AHorizontalLineIsOneRunAndANullLineNothing)
{
    EXPECT_EQ(Runs(Thin, {{12, 4}, {2, 4}}), (std::vector<HandedRun>{{3, 4, 10}}));
    EXPECT_TRUE(Runs(Thin, {{5, 5}, {5, 5}}).empty());
    EXPECT_TRUE(Runs({NoPen, 1, 0}, {{0, 0}, {9, 0}}).empty());
}

// Dashes count steps along the major axis from the start of a line and run on over a polyline.
TEST(LinePixels, PenStylesLeaveOutTheirGapsAlongThePolyline)
{
    const auto columns = [](const Pixels& pixels) {
        std::set<int> xs;
        for (const auto& [x, y] : pixels)
            xs.insert(x);
        return std::vector<int>(xs.begin(), xs.end());
    };
    EXPECT_EQ(columns(Set({DotPen, 1, 0}, {{0, 0}, {12, 0}})), (std::vector<int>{0, 3, 6, 9}));
    EXPECT_EQ(columns(Set({DashPen, 1, 0}, {{0, 0}, {5, 0}, {12, 0}})),
              (std::vector<int>{0, 1, 2, 3, 6, 7, 8, 9}));
    EXPECT_EQ(columns(Set({DashDotPen, 1, 0}, {{0, 0}, {12, 0}})), (std::vector<int>{0, 1, 2, 3, 6, 9, 10, 11}));
    // Twice as long for a pen twice as wide: dash 8 and gap 4 steps, the brush one column beyond each.
    EXPECT_EQ(columns(Set({DashPen, 2, 0}, {{0, 0}, {14, 0}})),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 14}));
    EXPECT_EQ(Set({DashPen, 1, 0}, {{0, 0}, {3, 9}}).size(), 7u) << "steps along y, the major axis";
}

// A wide pen lays a round brush of its width over every pixel of the line.
TEST(LinePixels, AWidePenLaysARoundBrushOverEachPixel)
{
    EXPECT_EQ(Set({SolidPen, 2, 0}, {{0, 0}, {3, 0}}),
              (Pixels{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 1}, {2, 1}, {3, 1}}));
    EXPECT_EQ(Set({SolidPen, 3, 0}, {{5, 5}, {6, 5}}),
              (Pixels{{4, 4}, {5, 4}, {6, 4}, {4, 5}, {5, 5}, {6, 5}, {4, 6}, {5, 6}, {6, 6}}));
    const Pixels four = Set({SolidPen, 4, 0}, {{5, 5}, {6, 5}});
    EXPECT_EQ(four.size(), 12u) << "a 4 × 4 square without its corners";
    EXPECT_FALSE(four.contains({4, 4}));
    EXPECT_TRUE(four.contains({5, 4}));
}

// Only what lies in the clip is handed over, and a line far longer than the clip takes no longer.
TEST(LinePixels, HandsOverOnlyTheClipsPixelsOfAnyLine)
{
    const Rect clip = {0, 0, 100, 50};
    EXPECT_EQ(Runs(Thin, {{-(1 << 30), 5}, {1 << 30, 5}}, clip), (std::vector<HandedRun>{{0, 5, 100}}));
    const Pixels steep = Set(Thin, {{50, -2000000000}, {51, 2000000000}}, clip);
    EXPECT_EQ(steep.size(), 50u);
    EXPECT_TRUE(steep.contains({50, 0}));
    EXPECT_TRUE(Set(Thin, {{-100, -100}, {-10, 200}}, clip).empty());
    const Pixels brushed = Set({SolidPen, 3, 0}, {{-5, 0}, {5, 0}}, clip);
    EXPECT_EQ(brushed.size(), 12u) << "x 0 to 5, the brush of x = 4 included, on rows 0 and 1";
    EXPECT_TRUE(brushed.contains({5, 1}));
}

}  // namespace
}  // namespace platform
