/*
 * Prepares a chart for field curves: picks the y range from the largest maximum, sets axes, pens
 * and labels, then copies the points in.
 */
#include "exercises/field_chart.h"

#include <cmath>
#include <cstddef>
#include <limits>

#include "chart/chart_style.h"

namespace exercises {
namespace {

double LargestMaximum(std::span<const ChartCurve> curves)
{
    if (curves.empty())
        return 0.0;
    // A NaN in first place stays, since no comparison with it is true, and YAxisTop then returns
    // 1.
    double largest = curves.front().maximum;
    for (const ChartCurve& curve : curves.subspan(1)) {
        if (curve.maximum > largest)
            largest = curve.maximum;
    }
    return largest;
}

}  // namespace

double YAxisTop(double maximum, int headroom)
{
    // With headroom 1, a maximum of 7.9 gives 7 + 1 = 8; headroom 0 would give 7 and cut the peak
    // off.
    const double top = std::trunc(maximum) + headroom;
    // Written so that a NaN fails the test as well.
    if (!(top >= std::numeric_limits<int>::min() && top <= std::numeric_limits<int>::max()))
        return 1.0;
    return top;
}

void SetUpFieldChart(CWykres& chart, double s, int yHeadroom, std::span<const ChartCurve> curves)
{
    const int seriesCount = static_cast<int>(curves.size());
    // For s = 0.5 this is −26 to 26, one metre beyond 50·s on either side.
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
    chart.SetOpisOsi('x', chart_style::AxisNumbers(5.0, "%1.0f"));
    chart.SetOpisOsi('y', chart_style::AxisNumbers(1.0, "%1.0f"));
    chart.SetNapis(0, chart_style::ChartLabel("X [m]", 460, 20));
    chart.SetNapis(1, chart_style::ChartLabel("Ey(x) [kV/m]", 247, 338));
    for (int k = 1; k <= engine::ProfilePointCount; ++k) {
        // k = 1 gives −49·s, k = 50 gives 0 and k = 100 gives 50·s.
        const double x = (k - 50) * s;
        const auto index = static_cast<std::size_t>(k - 1);
        // Each curve's profile is dereferenced here, so none may be null.
        for (int series = 0; series < seriesCount; ++series)
            chart.SetPunkt(x, curves[static_cast<std::size_t>(series)].profile->Ey[index], k - 1, series);
    }
}

}  // namespace exercises
