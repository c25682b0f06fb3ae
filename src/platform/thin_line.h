#pragma once

// The pixels of a line one pixel wide, the same on every device: its start pixel is drawn and its end
// pixel is not, whichever of the eight directions it runs in, so that where two lines meet the pixel
// belongs to the next one. In between it takes the pixels of the same line drawn rightwards (or, where
// it is steeper than 45°, downwards): one pixel for each column (or row) it crosses, the one nearest to
// the exact line, a tie going to the side of the larger coordinate. Drawn backwards, the line gives up
// the pixel it reaches and takes the one it leaves from; the pixels between stay where they were.
//
// A patterned pen is laid out in pixels along the line from its start pixel: a dash is 4 pixels, a dot
// 1, the gaps 2; along a polyline the pattern runs on from one segment into the next.

#include <cstdint>
#include <vector>

#include "platform/device.h"

namespace platform {

class ThinLine {
public:
    // A line in pen style `style` (SolidPen … DashDotDotPen; NoPen draws nothing). Only the pixels inside
    // `visible` are given, so a line however long costs no more than the pixels it can show.
    ThinLine(int style, const Rect& visible);

    // Appends the painted pixels of the segment from `from` to `to` as runs, each a rectangle one pixel
    // high or wide, and carries the pattern on to the next segment.
    void AddSegment(Point from, Point to, std::vector<Rect>& runs);

private:
    bool PatternOn(std::int64_t pixel) const;

    std::vector<int> pattern_;  // on, off, on, off … in pixels; empty for a solid line
    int period_ = 0;
    bool drawn_ = true;
    Rect visible_;
    std::int64_t position_ = 0;  // pixels of the pattern used by the segments before
};

}  // namespace platform
