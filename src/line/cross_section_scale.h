#pragma once

// The cross-section of an own line drawn to scale: metres (x from the line axis, y above ground) to the
// pixels of a drawing area (x to the right, y downwards), the same scale across and down.

#include "line/line.h"

namespace line {

// The room kept round the wires, in pixels: at the left for the height ruler and its numbers, at the right
// for the phase letters beside the outermost wires, at the top for the ruler's unit, below the ground for
// the numbers along it.
struct CrossSectionMargins {
    static constexpr int left = 40;
    static constexpr int right = 16;
    static constexpr int top = 16;
    static constexpr int bottom = 22;
};

// The scale is chosen so that every wire (a bundle's wires included, each with its radius), the ground
// (y = 0) and the calculation height fit inside the margins, with x = 0 (the line axis) in view; the
// wires' extent is centred across the area and the ground lies on the bottom margin. The editor keeps one
// scale while a wire is dragged, so the drawing does not run away under the pointer, and makes a new one
// when the line changes otherwise.
class CrossSectionScale {
public:
    // An area too small for its margins is drawn as if one pixel were left inside them. A line of extent
    // beyond the range of doubles gets the least normal scale instead of none, so every position keeps a
    // pixel (far off the area) and every pixel a position.
    CrossSectionScale(const Line& line, int width, int height);

    struct Pixel {
        double x;
        double y;
    };
    // Pixels in doubles, not rounded: the drawing rounds them when it hands them to the device.
    Pixel ToPixels(const Position& position) const;
    Position ToMetres(double x, double y) const;

    double PixelsPerMetre() const { return pixelsPerMetre_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    int width_;
    int height_;
    double pixelsPerMetre_ = 1.0;
    double axisX_ = 0.0;    // the pixel column of x = 0
    double groundY_ = 0.0;  // the pixel row of y = 0
};

}  // namespace line
