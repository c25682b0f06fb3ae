#pragma once

// Cross-sections painted as the desktop paints them, for the picture checks and for looking at.

#include <optional>

#include <QImage>

#include "line/line.h"
#include "line/wire_pick.h"

namespace line {

// The largest line the editor takes: five circuits with bundles of eight, 120 wires, on one tower.
Line LargestLine();

// The cross-section drawn on an image of width × height through the Qt device, over a magenta fill so
// that a pixel the drawing leaves out shows.
QImage PaintCrossSection(const Line& line, int width, int height, const std::optional<WirePick>& selected);

}  // namespace line
