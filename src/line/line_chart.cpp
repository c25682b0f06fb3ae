#include "line/line_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/axis_step.h"
#include "chart/chart_style.h"

namespace line {
namespace {

// The chart area's plot width and height at the chart's nominal size, less its margins.
constexpr double PlotWidth = CWykres::NominalClientWidth - 20;
constexpr double PlotHeight = CWykres::NominalClientHeight - 20;

const std::vector<platform::Colour> LimitColours = {platform::Rgb(255, 128, 0), platform::Rgb(0, 150, 0),
                                                    platform::Rgb(160, 0, 160), platform::Rgb(0, 150, 150),
                                                    platform::Rgb(128, 64, 0), platform::Rgb(96, 96, 96)};

// The top of the y axis: above the highest curve and the lowest limit it does not reach, a whole step
// above the higher of the two; 1 when nothing is above 0.
double YTop(double highest, const std::vector<double>& limits, AxisStep& step)
{
    double reach = std::isfinite(highest) && highest > 0 ? highest : 0.0;
    double nextLimit = 0.0;
    for (const double limit : limits)
        if (limit >= reach && (nextLimit == 0.0 || limit < nextLimit))
            nextLimit = limit;
    reach = std::max(reach, nextLimit);
    if (!(reach > 0))
        reach = 1.0;
    step = ChooseAxisStep(0.0, reach, PlotHeight, false);
    return (std::floor(reach / step.step) + 1) * step.step;
}

struct Curve {
    const Profile* values;
    platform::Pen pen;
};

// The curves over the calculation points x, then each limit below the top of the y axis as a dashed
// horizontal line; the axes' steps chosen to fit, the y axis named `quantity`.
void SetUpProfileChart(CWykres& chart, const Line& line, const Profile& x, const std::vector<Curve>& curves,
                       const std::vector<double>& limits, const std::string& quantity)
{
    double highest = 0.0;
    for (const Curve& curve : curves)
        highest = std::max(highest, *std::max_element(curve.values->begin(), curve.values->end()));

    const double s = line.step;
    const double xmin = -51 * s;
    const double xmax = 51 * s;
    AxisStep yStep;
    const double ytop = YTop(highest, limits, yStep);
    const AxisStep xStep = ChooseAxisStep(xmin, xmax, PlotWidth, true);
    std::vector<double> limitsDrawn;
    for (const double limit : limits)
        if (limit <= ytop)
            limitsDrawn.push_back(limit);

    chart.SetZakresX(xmin, xmax);
    chart.SetZakresY(0.0, ytop);
    chart.SetSiatka(xStep.step, yStep.step, platform::DotPen);
    chart.SetLiczbaSerii(static_cast<int>(curves.size() + limitsDrawn.size()));
    int series = 0;
    for (const Curve& curve : curves)
        chart.SetSeria(series++, {.pen = curve.pen, .pointCount = engine::ProfilePointCount});
    for (std::size_t l = 0; l < limitsDrawn.size(); ++l)
        chart.SetSeria(series++, {.pen = {platform::DashPen, 1, LimitColours[l % LimitColours.size()]}, .pointCount = 2});
    chart.SetOpisOsi('x', chart_style::AxisNumbers(xStep.step, xStep.format));
    chart.SetOpisOsi('y', chart_style::AxisNumbers(yStep.step, yStep.format));
    chart.SetNapis(0, chart_style::ChartLabel("X [m]", 460, 20));
    chart.SetNapis(1, chart_style::ChartLabel(quantity, 247, 338));
    if (!line.title.empty())
        chart.SetNapis(2, chart_style::ChartLabel(line.title, 20, 338));

    for (int k = 0; k < engine::ProfilePointCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        for (std::size_t c = 0; c < curves.size(); ++c)
            chart.SetPunkt(x[i], (*curves[c].values)[i], k, static_cast<int>(c));
    }
    for (std::size_t l = 0; l < limitsDrawn.size(); ++l) {
        const int limitSeries = static_cast<int>(curves.size() + l);
        chart.SetPunkt(xmin, limitsDrawn[l], 0, limitSeries);
        chart.SetPunkt(xmax, limitsDrawn[l], 1, limitSeries);
    }
}

}  // namespace

void SetUpLineChart(CWykres& chart, const Line& line, const LineCase& given, const LineCase* best,
                    const LineCase* worst)
{
    std::vector<Curve> curves = {{&given.profile.Ey, {platform::SolidPen, 2, chart_style::Red}},
                                 {&given.E, {platform::SolidPen, 2, chart_style::Blue}}};
    if (best)
        curves.push_back({&best->E, {platform::SolidPen, 1, chart_style::Green}});
    if (worst)
        curves.push_back({&worst->E, {platform::DotPen, 1, chart_style::Magenta}});
    SetUpProfileChart(chart, line, given.profile.x, curves, line.limits, "|Ey|, |E| [kV/m]");
}

void SetUpMagneticChart(CWykres& chart, const Line& line, const LineCase& given, const LineCase* best,
                        const LineCase* worst)
{
    if (!given.magnetic)
        return;
    std::vector<Curve> curves = {{&given.magnetic->profile.B, {platform::SolidPen, 2, chart_style::Blue}}};
    if (best && best->magnetic)
        curves.push_back({&best->magnetic->profile.B, {platform::SolidPen, 1, chart_style::Green}});
    if (worst && worst->magnetic)
        curves.push_back({&worst->magnetic->profile.B, {platform::DotPen, 1, chart_style::Magenta}});
    SetUpProfileChart(chart, line, given.magnetic->profile.x, curves, line.magneticLimits, "|B| [µT]");
}

}  // namespace line
