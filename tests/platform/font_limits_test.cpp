/*
 * Runs two tables of inputs and expected results through the functions that bring a requested font
 * size and weight into range.
 */
#include "platform/font_limits.h"

#include <limits>

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(LimitedFontPixels, RoundsHalvesUpAndKeepsBetweenOnePixelAndTheLargest)
{
    // Fractions are rounded as well as bounded: 12.5 gives 13 and 12.49 gives 12. Infinity ends at
    // the upper bound, NaN at the lower.
    const struct {
        double pixels;
        int limited;
    } cases[] = {
        {13.0, 13},
        {12.5, 13},
        {12.49, 12},
        {1.0, 1},
        {0.6, 1},
        {0.0, 1},
        {-40.0, 1},
        {8191.6, 8192},
        {8192.0, 8192},
        {1e12, 8192},
        {std::numeric_limits<double>::infinity(), 8192},
        {std::numeric_limits<double>::quiet_NaN(), 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LimitedFontPixels(c.pixels), c.limited) << c.pixels;
}

TEST(LimitedFontWeight, IsNormalForNoneAndAtMostTheHeaviest)
{
    // Zero and negative weights become 400, while 1 is kept and 1001 is cut to 1000.
    const struct {
        int weight;
        int limited;
    } cases[] = {{0, 400}, {-700, 400}, {1, 1}, {400, 400}, {700, 700}, {1000, 1000}, {1001, 1000}, {90000, 1000}};
    for (const auto& c : cases)
        EXPECT_EQ(LimitedFontWeight(c.weight), c.limited) << c.weight;
}

}  // namespace
}  // namespace platform
