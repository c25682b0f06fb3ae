#pragma once

// Where the own line's editor draws a wire, worked out from the layout the editor promises rather than asked
// of its drawing. Across, the chart's rule, which the drawing shares: the chart's plot area is its frame
// less 10 pixels on each side, x runs from −51·step to 51·step over it, and x falls on column
// origin + trunc(x × scale), the origin being where x = 0 falls. Down, the drawing's own: the ground 22
// pixels above the bottom, and 16 pixels below the top the highest of the wires' tops (a wire's centre and
// radius; no line these tests open has a bundle) and the calculation height.

#include <algorithm>
#include <cmath>

#include <QPoint>

#include "line/line.h"

namespace testing_support {

class EditorDrawingPixels {
public:
    EditorDrawingPixels(const line::Line& line, double step, int width, int height)
        : pixelsPerMetreAcross_((width - 2.0 * 10) / (102 * step)),
          axisColumn_(10 + std::trunc(51 * step * pixelsPerMetreAcross_)), groundRow_(height - 22.0)
    {
        double top = line.height;
        for (const line::Circuit& circuit : line.circuits)
            for (const line::Position& position : circuit.positions)
                top = std::max(top, position.y + circuit.radius);
        for (const line::EarthWire& wire : line.earthWires)
            top = std::max(top, wire.position.y + wire.radius);
        pixelsPerMetreDown_ = (height - 16.0 - 22.0) / top;
    }

    int Column(double x) const { return static_cast<int>(axisColumn_ + std::trunc(x * pixelsPerMetreAcross_)); }
    int Row(double y) const { return static_cast<int>(std::round(groundRow_ - y * pixelsPerMetreDown_)); }
    QPoint At(const line::Position& position) const { return {Column(position.x), Row(position.y)}; }
    double PixelsPerMetreAcross() const { return pixelsPerMetreAcross_; }
    double PixelsPerMetreDown() const { return pixelsPerMetreDown_; }

private:
    double pixelsPerMetreAcross_;
    double axisColumn_;
    double groundRow_;
    double pixelsPerMetreDown_ = 1.0;
};

}  // namespace testing_support
