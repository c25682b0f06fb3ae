#pragma once

// The chart of |Ey| across the line that every exercise sets up: x from −50·s − 1 to 50·s + 1 with the
// 100 calculation points at (k − 50)·s, y from 0 to a whole number above the highest curve, a dotted grid
// every 5 m and every 1 kV/m, numbered axes, the labels "X [m]" and "Ey(x) [kV/m]", one series per curve.

#include <span>

#include "chart/wykres.h"
#include "engine/field.h"
#include "platform/device.h"

namespace exercises {

// One curve: the |Ey| of a profile, its largest value, and the pen it is drawn with.
struct ChartCurve {
    const engine::FieldProfile* profile = nullptr;
    double maximum = 0.0;
    platform::Pen pen;
};

// The top of the y axis: trunc(maximum) + headroom. When the maximum is not finite, or the top would not
// fit an int (the axis numbers are whole), the axis runs to 1 so that the chart stays usable.
double YAxisTop(double maximum, int headroom);

// Sets the chart up in the order of its operations: x and y ranges, grid, series count, each series' pen,
// the x and y axis descriptions, the two labels, then point by point the |Ey| of every curve. The y range
// ends at YAxisTop of the largest maximum, the curves scanned in order and a later one counting only when
// strictly greater.
void SetUpFieldChart(CWykres& chart, double s, int yHeadroom, std::span<const ChartCurve> curves);

}  // namespace exercises
