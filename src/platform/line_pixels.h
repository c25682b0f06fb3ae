#pragma once

// The pixels of lines on a raster device: one rule for the desktop's images and windows and the browser's
// canvas, so that a chart's lines come out the same pixels on both.
//
// Pixel (x, y) is the square from (x, y) to (x + 1, y + 1) of device coordinates. A line from A to B steps
// one pixel at a time along its major axis (x when |Δx| ≥ |Δy|), from A up to but not including B; at each
// step the other coordinate is the one nearest the exact line through A and B, a half going to the smaller
// one. So the start pixel is drawn and the end pixel left out, whichever way the line runs, and the pixels
// between them do not depend on that way.
//
// A pen style other than solid leaves out the pixels of its gaps: dash 4 and gap 2 (dash), dot 1 and
// gap 2 (dot), and their mixes (dash-dot, dash-dot-dot), counted in steps along the major axis times the
// pen's width, from the start of a line and running on over the lines of one polyline. A pen wider than
// one pixel sets, for every pixel of the line, the pixels of a round brush of its width laid over it.

#include <functional>

#include "platform/device.h"

namespace platform {

// Receives the pixels, in runs along a row: `width` pixels from (x, y) rightwards.
using PixelRun = std::function<void(int x, int y, int width)>;

class LinePixels {
public:
    // Only pixels inside `clip` are handed to `fill`; the work a line takes grows with the part of it inside
    // `clip`, however long the line is.
    LinePixels(const Pen& pen, const Rect& clip, PixelRun fill);

    // One line; the dash pattern runs on from where the line before left it.
    void Line(Point from, Point to);

private:
    bool DashOn(long long step) const;
    void Plot(long long x, long long y);
    void Flush();

    Pen pen_;
    Rect clip_;
    PixelRun fill_;
    long long patternStep_ = 0;  // steps taken along the lines so far, for the dash pattern
    bool runOpen_ = false;       // the pixels gathered into the run below, not yet handed over
    long long runX_ = 0;
    long long runY_ = 0;
    long long runWidth_ = 0;
};

}  // namespace platform
