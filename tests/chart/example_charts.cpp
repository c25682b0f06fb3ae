#include "example_charts.h"

#include <cmath>

void SetUpExerciseChart(CWykres& chart, double ymax, double spacing)
{
    chart.SetZakresX(-50 * spacing - 1, 50 * spacing + 1);
    chart.SetZakresY(0.0, ymax);
    chart.SetSiatka(5.0, 1.0, platform::DotPen);
    chart.SetOpisOsi('x', 1, 5.0, "%1.0f", -5, 1, 2, 0, 8, platform::Rgb(0, 0, 0), "Arial");
    chart.SetOpisOsi('y', 1, 1.0, "%1.0f", -5, 1, 2, 0, 8, platform::Rgb(0, 0, 0), "Arial");
    chart.SetNapis(0, 460, 20, "X [m]", 0, 8, platform::Rgb(0, 0, 0), "Arial");
    chart.SetNapis(1, 247, 338, "Ey(x) [kV/m]", 0, 8, platform::Rgb(0, 0, 0), "Arial");
}

void AddTwoProfiles(CWykres& chart, double spacing)
{
    chart.SetLiczbaSerii(2);
    chart.SetSeria(platform::SolidPen, 2, platform::Rgb(255, 0, 0), 100, 0, 1.0, 0.0, 0.0);
    chart.SetSeria(platform::DashPen, 1, platform::Rgb(0, 0, 255), 100, 1, 1.0, 0.0, 0.0);
    for (int k = 1; k <= 100; ++k) {
        const double x = (k - 50) * spacing;
        const double u = x / 12.0;
        chart.SetPunkt(x, 1.53 / (1 + u * u) + 0.05, k - 1, 0);
        chart.SetPunkt(x, 1.35 * std::exp(-u * u / 2) + 0.08, k - 1, 1);
    }
}
