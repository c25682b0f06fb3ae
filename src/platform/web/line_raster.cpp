/*
 * Steps along the longer axis of a line and hands `fill` a square as wide as the pen wherever that
 * square touches `clip`; the end point is left out, so a line of no length paints nothing.
 */
#include "platform/web/line_raster.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace platform {
namespace {

// Provisional: a one-pixel Bresenham line, solid, widened by a square.
}  // namespace

void RasteriseLine(Point from, Point to, const Pen& pen, const Rect& clip, const PixelRuns& fill)
{
    if (pen.style == NoPen)
        return;
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    const int width = std::max(pen.width, 1);
    // An even width has its extra pixel to the right and below: width 4 puts one pixel before the
    // line and two after it.
    const int before = (width - 1) / 2;
    for (std::int64_t i = 0; i < steps; ++i) {
        const std::int64_t x = from.x + (steps == 0 ? 0 : (2 * dx * i + steps) / (2 * steps) - (dx * i < 0 && (2 * dx * i + steps) % (2 * steps) != 0 ? 1 : 0));
        const std::int64_t y = from.y + (steps == 0 ? 0 : (2 * dy * i + steps) / (2 * steps) - (dy * i < 0 && (2 * dy * i + steps) % (2 * steps) != 0 ? 1 : 0));
        if (pen.style == DotPen && i % 3 != 0)
            continue;
        const int px = static_cast<int>(x) - before;
        const int py = static_cast<int>(y) - before;
        if (px + width <= clip.left || px >= clip.right || py + width <= clip.top || py >= clip.bottom)
            continue;
        fill(px, py, width, width);
    }
}

}  // namespace platform
