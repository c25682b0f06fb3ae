#pragma once

// What a chart shows, apart from any window or printer: the data ranges, the grid, the curves, the
// descriptions of both axes, the free text labels, the legend, and the colours, pens and margin they are drawn with.
// Positions, lengths and font heights are pixels of the screen; a drawing pass scales them for a page.

#include <array>
#include <string>
#include <vector>

#include "platform/colour.h"
#include "platform/device.h"

// Ticks and numbers along one axis.
struct COpisOsi {
    std::string format = "%2.1f";  // printf format with one double conversion, applied to each tick value
    int visible = 0;               // ticks and numbers are drawn only when this equals 1
    double step = 1.0;             // distance between ticks in data units
    int tickHalfLength = 2;        // pixels to both sides of the axis
    int angle = 0;                 // text angle in degrees
    int textDx = 0;                // pixels added to the x of each number's anchor
    int textDy = 0;                // pixels added to the y of each number's anchor (device y grows downwards)
    platform::Colour textColour = 0;
    int fontHeight = 10;           // pixels (cell height)
    std::string fontFace = "Arial";
};

// One free text label.
struct CNapis {
    std::string text;
    std::string fontFace = "Arial";
    platform::Colour colour = 0;
    int x = 0;           // pixels from the chart area's left edge to the text's top-left corner
    int y = 0;           // pixels from the chart area's bottom edge up to the text's top-left corner
    int fontHeight = 0;  // pixels (cell height)
    int angle = 0;       // degrees
    int visible = 0;     // drawn only when nonzero
};

// One curve, or a set of marks. A point is drawn at (x + xOffset, (y + yOffset) × yScale).
struct CSeria {
    int visible = 1;
    platform::Colour colour = 0;
    int penWidth = 0;
    int penStyle = 0;
    // 0: a polyline through the points. More: each point on its own, a cross × reaching this many pixels
    // from it each way, as measured points are drawn beside a computed curve.
    int markReach = 0;
    std::vector<double> x;
    std::vector<double> y;
    double yScale = 1.0;
    double xOffset = 0.0;
    double yOffset = 0.0;
};

// One line of a legend: a short stroke in the pen of a series, and what the series shows.
struct CLegendEntry {
    int series = 0;
    std::string text;
};

// The legend, a box in the top right corner of the plot area: one line per visible series it names, in
// the order of its entries. A legend without entries is not drawn.
struct CLegenda {
    std::vector<CLegendEntry> entries;
    int width = 0;       // pixels, of the box; the texts' widths are the chart set-up's to allow for
    int fontHeight = 8;  // pixels (cell height); a line of the box is 3 pixels higher
    std::string fontFace = "Arial";
    platform::Colour textColour = 0;
    platform::Colour frameColour = platform::Rgb(128, 128, 128);
};

struct ChartModel {
    static constexpr int LabelCount = 10;

    COpisOsi axisY;
    COpisOsi axisX;
    std::vector<CSeria> series;  // drawn in this order, later curves over earlier ones
    std::array<CNapis, LabelCount> labels;
    CLegenda legend;
    platform::Colour backgroundColour = platform::Rgb(255, 255, 230);
    // Above 0xFFFFFF: no outline. The default equals the background, so the outline does not show.
    platform::Colour frameColour = platform::Rgb(255, 255, 230);
    platform::Pen xAxisPen{platform::SolidPen, 1, platform::Rgb(0, 0, 255)};
    platform::Pen yAxisPen{platform::SolidPen, 1, platform::Rgb(0, 0, 255)};
    platform::Pen gridPen{platform::DotPen, 1, platform::Rgb(172, 172, 172)};
    // The data ranges mapped onto the plot area's width and height.
    double xMin = -1.0;
    double xMax = 1.0;
    double yMin = -1.0;
    double yMax = 1.0;
    int margin = 10;  // pixels between the chart area's edge and the plot area, on all four sides
    // Spacing of the vertical and horizontal grid lines in data units; 0 or less: none that way.
    double gridXStep = 0.0;
    double gridYStep = 0.0;
};
