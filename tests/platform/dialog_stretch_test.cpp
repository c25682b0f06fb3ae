/*
 * Checks how a control's rectangle takes up the room its window gains: growing styles add it to
 * the width or height, following the right edge adds it to x, and the other styles tried change
 * nothing.
 */
#include "platform/dialog_stretch.h"

#include <gtest/gtest.h>

namespace {

using platform::ControlStyle;
using platform::PixelRect;
using platform::Stretched;

// A control at (30, 40), 100 × 20, in a window made 50 pixels wider and 30 higher.
TEST(Stretched, EachStyleTakesItsShareOfTheRoomGained)
{
    const PixelRect placed{30, 40, 100, 20};
    struct Case {
        ControlStyle style;
        PixelRect expected;
    };
    // The width goes from 100 to 150, the height from 20 to 50, and x from 30 to 80.
    for (const Case& c : {Case{ControlStyle::None, {30, 40, 100, 20}},
                          Case{ControlStyle::GrowsAcross, {30, 40, 150, 20}},
                          Case{ControlStyle::GrowsDown, {30, 40, 100, 50}},
                          Case{ControlStyle::GrowsAcross | ControlStyle::GrowsDown, {30, 40, 150, 50}},
                          Case{ControlStyle::FollowsRightEdge, {80, 40, 100, 20}},
                          Case{ControlStyle::ReadOnly | ControlStyle::ScrollsSideways, {30, 40, 100, 20}}}) {
        SCOPED_TRACE(static_cast<unsigned>(c.style));
        EXPECT_EQ(Stretched(placed, c.style, 50, 30), c.expected);
    }
    // No room gained leaves even a control that grows both ways in place.
    EXPECT_EQ(Stretched(placed, ControlStyle::GrowsAcross | ControlStyle::GrowsDown, 0, 0), placed);
}

}  // namespace
