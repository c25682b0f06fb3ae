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
    for (const ChartCurve& curve : curves.subspan(1)) {
        if (curve.maximum > largest)
            largest = curve.maximum;
    }
    return largest;
}

}  // namespace

double YAxisTop(double maximum, int headroom)
{
    const double top = std::trunc(maximum) + headroom;
    // Written so that a NaN fails the test as well.
    if (!(top >= std::numeric_limits<int>::min() && top <= std::numeric_limits<int>::max()))
        return 1.0;
    return top;
}

void SetUpFieldChart(CWykres& chart, double s, int yHeadroom, std::span<const ChartCurve> curves)
{
    const int seriesCount = static_cast<int>(curves.size());
    chart.SetZakresX(-50 * s - 1, 50 * s + 1);
    chart.SetZakresY(0.0, YAxisTop(LargestMaximum(curves), yHeadroom));
    chart.SetSiatka(5.0, 1.0, platform::DotPen);
    chart.SetLiczbaSerii(seriesCount);
    for (int series = 0; series < seriesCount; ++series) {
        const SeriesPen& pen = curves[static_cast<std::size_t>(series)].pen;
        chart.SetSeria(pen.style, pen.width, pen.colour, engine::ProfilePointCount, series, 1.0, 0.0, 0.0);
    }
    chart.SetOpisOsi('x', 1, 5.0, "%1.0f", -5, 1, 2, 0, 8, Black, "Arial");
    chart.SetOpisOsi('y', 1, 1.0, "%1.0f", -5, 1, 2, 0, 8, Black, "Arial");
    chart.SetNapis(0, 460, 20, "X [m]", 0, 8, Black, "Arial");
    chart.SetNapis(1, 247, 338, "Ey(x) [kV/m]", 0, 8, Black, "Arial");
    for (int k = 1; k <= engine::ProfilePointCount; ++k) {
        const double x = (k - 50) * s;
        const auto index = static_cast<std::size_t>(k - 1);
        for (int series = 0; series < seriesCount; ++series)
            chart.SetPunkt(x, curves[static_cast<std::size_t>(series)].profile->Ey[index], k - 1, series);
    }
}

}  // namespace tasks
