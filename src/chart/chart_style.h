#pragma once

// What the exercises' charts and the own line's share: the colours of their pens, the numbers along
// their axes, their labels and legends, in the chart's 8-pixel black Arial.

#include <string>
#include <vector>

#include "chart/chart_model.h"
#include "platform/colour.h"

namespace chart_style {

inline constexpr platform::Colour Black = platform::Rgb(0, 0, 0);
inline constexpr platform::Colour Red = platform::Rgb(255, 0, 0);
inline constexpr platform::Colour Green = platform::Rgb(0, 255, 0);
inline constexpr platform::Colour Blue = platform::Rgb(0, 0, 255);
inline constexpr platform::Colour Magenta = platform::Rgb(255, 0, 255);
inline constexpr platform::Colour Cyan = platform::Rgb(0, 255, 255);

// Ticks every `step` data units, numbered in `format` in 8-pixel black Arial, each number 5 pixels left of
// its tick and 1 pixel below the axis or the tick: the exercises' axes number whole units ("%1.0f").
COpisOsi AxisNumbers(double step, const std::string& format);

// A label in 8-pixel black Arial, level, its top-left corner x pixels from the chart area's left edge and y
// up from its bottom edge.
CNapis ChartLabel(const std::string& text, int x, int y);

// A legend of these entries in 8-pixel black Arial, its box wide enough for the longest text at 4 pixels a
// character (the font's widest small letters; its figures and most letters take 3 to 4), the stroke and the
// room round them.
CLegenda Legend(std::vector<CLegendEntry> entries);

}  // namespace chart_style
