#include "chart/chart_style.h"

namespace chart_style {

COpisOsi AxisNumbers(double step, const std::string& format)
{
    return {.format = format,
            .visible = 1,
            .step = step,
            .tickHalfLength = 2,
            .angle = 0,
            .textDx = -5,
            .textDy = 1,
            .textColour = Black,
            .fontHeight = 8,
            .fontFace = "Arial"};
}

CNapis ChartLabel(const std::string& text, int x, int y)
{
    return {.text = text, .fontFace = "Arial", .colour = Black, .x = x, .y = y, .fontHeight = 8, .angle = 0};
}

}  // namespace chart_style
