#pragma once

#include "chart/wykres.h"
#include "platform/device.h"

// The pen that outlines the chart area: one pixel in the frame colour, none when the frame colour is not a
// colour (above 0xFFFFFF).
platform::Pen FramePen(platform::Colour frameColour);

// Draws the chart's model over `chartRect` on a device already in text mapping mode: the background, the
// axes with their arrowheads, the grid, the curves, the ticks with their numbers and the labels, in that
// order. `sizeFactor` (1 on screen) multiplies every length the model gives in screen pixels (margin,
// arrowheads, ticks, text offsets, font heights, label positions), truncated toward zero; pen widths stay
// as they are. Every pen, brush, font and text colour selected is put back before the next part is drawn.
// Returns the geometry the drawing used.
ChartGeometry DrawChart(const CWykres& chart, platform::Device& device, const platform::Rect& chartRect,
                        double sizeFactor);
