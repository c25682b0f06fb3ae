/*
 * Builds the charts that the tests share, using the chart's public setters. SetUpExerciseChart
 * sets ranges, grid, axis numbers and labels, and AddTwoProfiles then adds the curves, which needs
 * the series count first, then each series' point count, and the points last.
 */
#include "example_charts.h"

#include <cmath>

COpisOsi ExerciseAxisNumbers(double step, const char* format)
{
    return {.format = format,
            .visible = 1,
            .step = step,
            .tickHalfLength = 2,
            .angle = 0,
            .textDx = -5,
            .textDy = 1,
            .textColour = platform::Rgb(0, 0, 0),
            .fontHeight = 8,
            .fontFace = "Arial"};
}

void SetUpExerciseChart(CWykres& chart, double ymax, double spacing)
{
    // One unit is added beyond the outermost points, so a spacing of 1 gives −51 to 51.
    chart.SetZakresX(-50 * spacing - 1, 50 * spacing + 1);
    chart.SetZakresY(0.0, ymax);
    chart.SetSiatka(5.0, 1.0, platform::DotPen);
    chart.SetOpisOsi('x', ExerciseAxisNumbers(5.0));
    chart.SetOpisOsi('y', ExerciseAxisNumbers(1.0));
    const platform::Colour black = platform::Rgb(0, 0, 0);
    chart.SetNapis(0, {.text = "X [m]", .fontFace = "Arial", .colour = black, .x = 460, .y = 20, .fontHeight = 8});
    chart.SetNapis(1,
                   {.text = "Ey(x) [kV/m]", .fontFace = "Arial", .colour = black, .x = 247, .y = 338, .fontHeight = 8});
}

void AddTwoProfiles(CWykres& chart, double spacing)
{
    chart.SetLiczbaSerii(2);
    chart.SetSeria(0, {.pen = {platform::SolidPen, 2, platform::Rgb(255, 0, 0)}, .pointCount = 100});
    chart.SetSeria(1, {.pen = {platform::DashPen, 1, platform::Rgb(0, 0, 255)}, .pointCount = 100});
    for (int k = 1; k <= 100; ++k) {
        const double x = (k - 50) * spacing;
        const double u = x / 12.0;
        // k counts from 1 but points from 0. At k = 50 both x and u are 0, giving the peaks 1.53 +
        // 0.05 = 1.58 and 1.35 + 0.08 = 1.43.
        chart.SetPunkt(x, 1.53 / (1 + u * u) + 0.05, k - 1, 0);
        chart.SetPunkt(x, 1.35 * std::exp(-u * u / 2) + 0.08, k - 1, 1);
    }
}
