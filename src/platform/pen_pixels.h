#pragma once

// The pixels a pen sets along a line, the same on every device, so that a chart's lines are the same
// pixels in a window, an image, an SVG, on a printed page and on the browser's canvas. A pen one pixel
// wide sets the pixels ThinLine lays out. A wider pen lays a round brush as wide as the pen over each of
// them and over the line's end as well, whose pixel ThinLine leaves out: the ends are round, and the line
// covers the same pixels whichever way it is drawn; where two lines of a polyline meet, the brush rounds
// the join. Pens wider than MaxPenWidth draw that wide, wider than any page.

#include <array>
#include <span>
#include <utility>
#include <vector>

#include "platform/device.h"
#include "platform/thin_line.h"

namespace platform {

inline constexpr int MaxPenWidth = 8192;

class PenPixels {
public:
    // Only the pixels inside `visible` are given, however long the line.
    PenPixels(const Pen& pen, const Rect& visible);

    // Appends the pixels of the segment from `from` to `to` as rectangles, and carries the pen's pattern on
    // to the next segment.
    void AddSegment(Point from, Point to, std::vector<Rect>& runs);

private:
    // Appends the brush laid over every pixel of `centre`, a run one pixel high or wide.
    void AddBrushed(const Rect& centre, std::vector<Rect>& runs) const;

    bool drawn_;
    int width_;
    Rect visible_;
    // The brush: for each row (and column) from `first_` on, the offsets it covers across that row.
    int first_;
    std::vector<std::pair<int, int>> brush_;
    ThinLine centre_;
};

// The pixels inside `visible` of the polyline through `points` drawn with `pen`, as rectangles: each
// segment as AddSegment() gives it, the pen's pattern running on from one into the next; fewer than two
// points set none.
std::vector<Rect> PolylinePixels(const Pen& pen, const Rect& visible, std::span<const Point> points);

// The closed polyline round the outermost pixels of `rect`, corner to corner: drawn with a pen, it
// outlines the rectangle.
std::array<Point, 5> OutlineCorners(const Rect& rect);

}  // namespace platform
