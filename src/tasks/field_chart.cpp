/*
 * Prepares the chart of Ey along the profile for a set of curves. SetUpFieldChart scales the y
 * axis to the largest maximum among them, sets up one series per curve and then copies in their
 * points. All curves share the step s, and so the same x positions.
 */
#include "tasks/field_chart.h"

#include <cmath>
#include <cstddef>
#include <limits>

namespace tasks {
namespace {

double LargestMaximum(std::span<const ChartCurve> curves)
{
    if (curves.empty())
        return 0.0;
    double largest = curves.front().maximum;
    // A first maximum that is NaN stays, since no comparison with it holds, and YAxisTop then
    // gives 1.0; a later NaN is skipped.
    for (const ChartCurve& curve : curves.subspan(1)) {
        if (curve.maximum > largest)
            largest = curve.maximum;
    }
    return largest;
}

// Ticks every `step` data units, numbered in whole numbers in 8-pixel black Arial, each number 5 pixels
// left of its tick and 1 pixel below the axis or the tick.
COpisOsi AxisNumbers(double step)
{
    return {.format = "%1.0f",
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

}  // namespace

double YAxisTop(double maximum, int headroom)
{
    // The fraction is dropped before the headroom is added: 5.67 with a headroom of 2 gives 7.
    const double top = std::trunc(maximum) + headroom;
    // Written so that a NaN fails the test as well.
    if (!(top >= std::numeric_limits<int>::min() && top <= std::numeric_limits<int>::max()))
        return 1.0;
    return top;
}

void SetUpFieldChart(CWykres& chart, double s, int yHeadroom, std::span<const ChartCurve> curves)
{
    const int seriesCount = static_cast<int>(curves.size());
    // The extra unit on each side keeps the range from collapsing when s is 0.
    chart.SetZakresX(-50 * s - 1, 50 * s + 1);
    chart.SetZakresY(0.0, YAxisTop(LargestMaximum(curves), yHeadroom));
    chart.SetSiatka(5.0, 1.0, platform::DotPen);
    chart.SetLiczbaSerii(seriesCount);
    for (int series = 0; series < seriesCount; ++series) {
        chart.SetSeria(series, {.pen = curves[static_cast<std::size_t>(series)].pen,
                                .pointCount = engine::ProfilePointCount,
                                .yScale = 1.0,
                                .xOffset = 0.0,
                                .yOffset = 0.0});
    }
    chart.SetOpisOsi('x', AxisNumbers(5.0));
    chart.SetOpisOsi('y', AxisNumbers(1.0));
    chart.SetNapis(0, {.text = "X [m]", .fontFace = "Arial", .colour = Black, .x = 460, .y = 20, .fontHeight = 8,
                       .angle = 0});
    chart.SetNapis(1, {.text = "Ey(x) [kV/m]", .fontFace = "Arial", .colour = Black, .x = 247, .y = 338,
                       .fontHeight = 8, .angle = 0});
    for (int k = 1; k <= engine::ProfilePointCount; ++k) {
        // Point 50 lies at x = 0, so with s = 1 and 100 points x runs from -49 to 50.
        const double x = (k - 50) * s;
        const auto index = static_cast<std::size_t>(k - 1);
        for (int series = 0; series < seriesCount; ++series)
            chart.SetPunkt(x, curves[static_cast<std::size_t>(series)].profile->Ey[index], k - 1, series);
    }
}

}  // namespace tasks
