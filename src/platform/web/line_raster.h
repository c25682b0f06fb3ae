#pragma once

#include <functional>

#include "platform/device.h"

namespace platform {

// Receives pixels in runs: the rectangle from (x, y) of width × height pixels.
using PixelRuns = std::function<void(int x, int y, int width, int height)>;

// The pixels of a line from `from` to `to` drawn with `pen`, the start pixel drawn and the end pixel left
// out, handed to `fill` in runs; only pixels inside `clip` are handed over, and the work done grows with
// the part of the line inside it, however long the line is.
void RasteriseLine(Point from, Point to, const Pen& pen, const Rect& clip, const PixelRuns& fill);

}  // namespace platform
