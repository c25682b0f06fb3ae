#pragma once

#include "chart/chart_model.h"
#include "platform/device.h"

// What a drawing pass derives from the size it draws at: the chart area, the plot area inside the margin,
// the pixel where data (0, 0) falls and the pixels per data unit (y negative: data y grows upwards, device
// y downwards).
struct ChartGeometry {
    platform::Rect chart;
    platform::Rect plot;
    platform::Point origin;
    double xScale = 0;
    double yScale = 0;
};

// The pen that outlines the chart area: one pixel in the frame colour, none when the frame colour is not a
// colour (above 0xFFFFFF).
platform::Pen FramePen(platform::Colour frameColour);

// Draws the chart's model over `chartRect` on a device already in text mapping mode: the background, the
// axes with their arrowheads, the grid, the curves, the ticks with their numbers, the labels and the
// legend, in that order. `sizeFactor` (1 on screen) multiplies every length the model gives in screen pixels (margin,
// arrowheads, ticks, text offsets, font heights, label positions), truncated toward zero; pen widths stay
// as they are. Every pen, brush, font and text colour selected is put back before the next part is drawn.
// Returns the geometry the drawing used.
ChartGeometry DrawChart(const ChartModel& model, platform::Device& device, const platform::Rect& chartRect,
                        double sizeFactor);

// The geometry DrawChart would use to draw `model` over `chartRect`, without drawing: for what is laid out
// to line up with the chart.
ChartGeometry LayOutChart(const ChartModel& model, const platform::Rect& chartRect, double sizeFactor);
