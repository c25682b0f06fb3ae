#pragma once

// The cross-section of an own line drawn over an area: metres (x from the line axis, y above ground) to the
// pixels of a drawing area (x to the right, y downwards). Drawn on its own, the drawing has one scale
// across and down. Above the chart of the line's field it takes the chart's columns instead, so that a
// wire stands above its field: then the scale across is the chart's and the scale down is the drawing's
// own, and the two are no longer the same (a circle in metres would be an ellipse in pixels; wires are
// drawn round all the same, at the smaller of the two scales).

#include "chart/drawing_pass.h"
#include "line/line.h"

namespace line {

// The room kept round the wires, in pixels: at the left for the height ruler and its numbers, at the right
// for the phase letters beside the outermost wires, at the top for the ruler's unit, below the ground for
// the numbers along it. Across, a drawing on the chart's columns keeps the chart's plot area instead.
struct CrossSectionMargins {
    static constexpr int left = 40;
    static constexpr int right = 16;
    static constexpr int top = 16;
    static constexpr int bottom = 22;
};

// Drawn to scale, the scale is chosen so that every wire (a bundle's wires included, each with its radius),
// the ground (y = 0) and the calculation height fit inside the margins, with x = 0 (the line axis) in view;
// the wires' extent is centred across the area and the ground lies on the bottom margin. On a chart's
// columns, only the scale down is chosen so: the wires, the ground and the calculation height fill the
// height inside the margins. The editor keeps one scale while a wire is dragged, so the drawing does not run
// away under the pointer, and makes a new one when the line changes otherwise.
class CrossSectionScale {
public:
    // Drawn to scale. An area too small for its margins is drawn as if one pixel were left inside them. A
    // line of extent beyond the range of doubles gets the least normal scale instead of none, so every
    // position keeps a pixel (far off the area) and every pixel a position.
    CrossSectionScale(const Line& line, int width, int height);

    // On the columns of a chart laid out as `chart` over an area of the same width: x metres fall on column
    // origin.x + trunc(x × xScale), the pixel the chart gives its field at x, and the drawing shows the line
    // between its plot area's left and right columns. A chart without a positive finite scale across gets
    // the least normal scale, as above.
    CrossSectionScale(const Line& line, int width, int height, const ChartGeometry& chart);

    struct Pixel {
        double x;
        double y;
    };
    // Pixels in doubles: not rounded when drawn to scale, as the drawing rounds them when it hands them to
    // the device; on a chart's columns x is a whole column, as the chart has it.
    Pixel ToPixels(const Position& position) const;
    Position ToMetres(double x, double y) const;

    double PixelsPerMetreAcross() const { return pixelsPerMetreAcross_; }
    double PixelsPerMetreDown() const { return pixelsPerMetreDown_; }
    // The scale a wire's radius is drawn at: the smaller of the two, the one scale of a drawing to scale.
    double PixelsPerMetre() const;
    // The columns between which the drawing shows the line: inside the margins, or the chart's plot area.
    double LeftColumn() const { return leftColumn_; }
    double RightColumn() const { return rightColumn_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    double pixelsPerMetreAcross_ = 1.0;
    double pixelsPerMetreDown_ = 1.0;
    bool onChartColumns_ = false;  // x's pixels truncated toward zero, as the chart truncates them
    double axisX_ = 0.0;    // the pixel column of x = 0
    double groundY_ = 0.0;  // the pixel row of y = 0
    double leftColumn_ = 0.0;
    double rightColumn_ = 0.0;
};

}  // namespace line
