#include "platform/pen_pixels.h"

#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace platform {
namespace {

using Pixels = std::set<std::pair<int, int>>;

constexpr Rect Everywhere = {-1000, -1000, 1000, 1000};

// The pixels a polyline through `points` sets.
Pixels Drawn(const Pen& pen, const std::vector<Point>& points, Rect visible = Everywhere)
{
    Pixels pixels;
    for (const Rect& run : PolylinePixels(pen, visible, points))
        for (int y = run.top; y < run.bottom; ++y)
            for (int x = run.left; x < run.right; ++x)
                pixels.insert({x, y});
    return pixels;
}

Pixels Block(int left, int top, int right, int bottom)
{
    Pixels pixels;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x)
            pixels.insert({x, y});
    return pixels;
}

Pixels Joined(Pixels a, const Pixels& b)
{
    a.insert(b.begin(), b.end());
    return a;
}

Pixels Without(Pixels pixels, const Pixels& taken)
{
    for (const auto& pixel : taken)
        pixels.erase(pixel);
    return pixels;
}

// The brush of a wide pen lies over each pixel of the line and over its end: 2 pixels reach right and down,
// 3 one pixel every way, 4 leave out the corners of their square.
TEST(PenPixels, AWidePenLaysItsRoundBrushOverTheLineAndBothEnds)
{
    EXPECT_EQ(Drawn({SolidPen, 2, 0}, {{0, 0}, {3, 0}}), Block(0, 0, 5, 2));
    EXPECT_EQ(Drawn({SolidPen, 3, 0}, {{5, 5}, {6, 5}}), Block(4, 4, 8, 7));
    const Pixels corners = {{4, 4}, {7, 4}, {4, 7}, {7, 7}};
    const Pixels brushAtFive = Without(Block(4, 4, 8, 8), corners);
    const Pixels brushAtSix = Without(Block(4, 5, 8, 9), {{4, 5}, {7, 5}, {4, 8}, {7, 8}});
    EXPECT_EQ(Drawn({SolidPen, 4, 0}, {{5, 5}, {5, 6}}), Joined(brushAtFive, brushAtSix));
}

TEST(PenPixels, AWideLineIsTheSameDrawnEitherWayAndAPolylineIsRoundAtItsJoins)
{
    const Pen wide{SolidPen, 2, 0};
    EXPECT_EQ(Drawn(wide, {{3, 4}, {17, 9}}), Drawn(wide, {{17, 9}, {3, 4}}));
    EXPECT_EQ(Drawn(wide, {{0, 0}, {6, 0}, {6, 6}}), Joined(Block(0, 0, 8, 2), Block(6, 0, 8, 8)));
}

TEST(PenPixels, NoPenAndANullLineSetNothing)
{
    EXPECT_TRUE(Drawn({NoPen, 3, 0}, {{0, 0}, {9, 4}}).empty());
    EXPECT_TRUE(Drawn({SolidPen, 3, 0}, {{5, 5}, {5, 5}}).empty());
    EXPECT_TRUE(Drawn({SolidPen, 1, 0}, {{5, 5}, {5, 5}}).empty());
}

// Only the visible pixels, whatever the line's length and the pen's width: a wider pen than any page is
// drawn as wide as the largest.
TEST(PenPixels, GivesOnlyWhatIsVisibleOfAnyLineAndAnyPen)
{
    const Rect visible = {0, 0, 100, 50};
    EXPECT_EQ(Drawn({SolidPen, 3, 0}, {{-(1 << 30), 5}, {1 << 30, 5}}, visible), Block(0, 4, 100, 7));
    EXPECT_EQ(Drawn({SolidPen, 1 << 30, 0}, {{50, 25}, {51, 25}}, visible), Block(0, 0, 100, 50));
    EXPECT_TRUE(Drawn({SolidPen, 2, 0}, {{-50, -50}, {-10, 200}}, visible).empty());
}

// A rectangle outlined along its corners with a thin pen: its outermost pixels, each once.
TEST(PenPixels, TheOutlineCornersRoundARectangleGiveItsOutermostPixels)
{
    const auto corners = OutlineCorners({2, 3, 9, 7});
    const Pixels outline = Without(Block(2, 3, 9, 7), Block(3, 4, 8, 6));
    EXPECT_EQ(Drawn({SolidPen, 1, 0}, {corners.begin(), corners.end()}), outline);
}

}  // namespace
}  // namespace platform
