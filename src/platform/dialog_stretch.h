#pragma once

// Where a control of a window that may be made larger stands once the window is `wider` and `higher` pixels
// larger than its template's size: as its styles GrowsAcross, GrowsDown and FollowsRightEdge say, the same
// for every toolkit.

#include "platform/dialog_template.h"
#include "platform/dialog_units.h"

namespace platform {

constexpr PixelRect Stretched(PixelRect placed, ControlStyle style, int wider, int higher)
{
    if (HasStyle(style, ControlStyle::FollowsRightEdge))
        placed.x += wider;
    if (HasStyle(style, ControlStyle::GrowsAcross))
        placed.width += wider;
    if (HasStyle(style, ControlStyle::GrowsDown))
        placed.height += higher;
    return placed;
}

}  // namespace platform
