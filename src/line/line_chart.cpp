#include "line/line_chart.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "chart/axis_step.h"
#include "chart/chart_style.h"
#include "engine/format.h"
#include "line/calculation_range.h"

namespace line {
namespace {

// The chart area's plot width and height at the chart's nominal size, less its margins.
constexpr double PlotWidth = CWykres::NominalClientWidth - 20;
constexpr double PlotHeight = CWykres::NominalClientHeight - 20;

// The curves' and limits' colours, none of them a circuit's colour in the drawing of the cross-section
// (red, blue, green, magenta, teal, orange, brown, violet), so that a curve is not taken for a circuit's.
constexpr platform::Colour GivenFieldColour = chart_style::Black;
constexpr platform::Colour GivenEyColour = platform::Rgb(128, 128, 128);
constexpr platform::Colour BestColour = platform::Rgb(128, 128, 0);
constexpr platform::Colour WorstColour = platform::Rgb(255, 105, 180);
// The measured points: crosses 3 pixels each way from the point, in a 2-pixel pen that shows over the grid.
constexpr platform::Pen MeasuredPen = {platform::SolidPen, 2, platform::Rgb(0, 150, 255)};
constexpr int MeasuredMarkReach = 3;
const std::vector<platform::Colour> LimitColours = {platform::Rgb(200, 160, 0), platform::Rgb(0, 0, 128),
                                                    platform::Rgb(128, 0, 0),   platform::Rgb(70, 110, 140),
                                                    platform::Rgb(85, 107, 47), platform::Rgb(64, 64, 64)};

// The y axis's numbers stand left of it, clear of its line and ticks: the widest number at about 5 pixels
// a character, ending 4 pixels before the axis, and centred on its tick's height.
constexpr int YNumberCharacterWidth = 5;
constexpr int YNumberGap = 4;
constexpr int YNumberRaise = -4;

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
    std::string name;  // in the legend
};

// The given order's curves, named for the legend as of the line as given when other orders are drawn too.
std::string GivenName(const char* quantity, bool compared)
{
    return compared ? std::string(quantity) + ", podany układ faz" : quantity;
}

// Ticks every `step.step` along the y axis, numbered beside it up to `top`.
COpisOsi YAxisNumbers(const AxisStep& step, double top)
{
    COpisOsi axis = chart_style::AxisNumbers(step.step, step.format);
    const auto widest = static_cast<int>(engine::FormatNumber(step.format, top).size());
    axis.textDx = -(YNumberGap + YNumberCharacterWidth * widest);
    axis.textDy = YNumberRaise;
    return axis;
}

// The curves over the calculation points x, then each limit below the top of the y axis as a dashed
// horizontal line, then the measured values as marks; the axes' steps chosen to fit, the y axis named
// `quantity`, each curve, limit (its value in `unit`) and the marks in the legend.
void SetUpProfileChart(CWykres& chart, const Line& line, const Profile& x, const std::vector<Curve>& curves,
                       const std::vector<double>& limits, const ChartMarks& measured, const std::string& quantity,
                       const char* unit)
{
    double highest = 0.0;
    for (const Curve& curve : curves)
        highest = std::max(highest, *std::max_element(curve.values->begin(), curve.values->end()));
    for (const double value : measured.values)
        highest = std::max(highest, value);

    const double s = CalculationStep(line);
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
    const int markSeries = static_cast<int>(curves.size() + limitsDrawn.size());
    chart.SetLiczbaSerii(markSeries + (measured.x.empty() ? 0 : 1));
    int series = 0;
    for (const Curve& curve : curves)
        chart.SetSeria(series++, {.pen = curve.pen, .pointCount = engine::ProfilePointCount});
    for (std::size_t l = 0; l < limitsDrawn.size(); ++l)
        chart.SetSeria(series++,
                       {.pen = {platform::DashPen, 1, LimitColours[l % LimitColours.size()]}, .pointCount = 2});
    if (!measured.x.empty()) {
        const auto count = static_cast<int>(measured.x.size());
        chart.SetSeria(markSeries, {.pen = MeasuredPen, .pointCount = count, .markReach = MeasuredMarkReach});
        for (int i = 0; i < count; ++i)
            chart.SetPunkt(measured.x[static_cast<std::size_t>(i)], measured.values[static_cast<std::size_t>(i)], i,
                           markSeries);
    }
    chart.SetOpisOsi('x', chart_style::AxisNumbers(xStep.step, xStep.format));
    chart.SetOpisOsi('y', YAxisNumbers(yStep, ytop));
    chart.SetNapis(0, chart_style::ChartLabel("X [m]", 460, 20));
    chart.SetNapis(1, chart_style::ChartLabel(quantity, 247, 338));
    if (!line.title.empty())
        chart.SetNapis(2, chart_style::ChartLabel(line.title, 20, 338));

    for (int k = 0; k < engine::ProfilePointCount; ++k) {
        const auto i = static_cast<std::size_t>(k);
        for (std::size_t c = 0; c < curves.size(); ++c)
            chart.SetPunkt(x[i], (*curves[c].values)[i], k, static_cast<int>(c));
    }
    std::vector<CLegendEntry> legend;
    for (std::size_t c = 0; c < curves.size(); ++c)
        legend.push_back({static_cast<int>(c), curves[c].name});
    for (std::size_t l = 0; l < limitsDrawn.size(); ++l) {
        const int limitSeries = static_cast<int>(curves.size() + l);
        chart.SetPunkt(xmin, limitsDrawn[l], 0, limitSeries);
        chart.SetPunkt(xmax, limitsDrawn[l], 1, limitSeries);
        legend.push_back({limitSeries, engine::Format("granica %g %s", limitsDrawn[l], unit)});
    }
    if (!measured.x.empty())
        legend.push_back({markSeries, "pomiary"});
    chart.SetLegenda(chart_style::Legend(std::move(legend)));
}

}  // namespace

void SetUpLineChart(CWykres& chart, const Line& line, const LineCase& given, const LineCase* best,
                    const LineCase* worst, const ChartMarks& measured)
{
    const bool compared = best || worst;
    std::vector<Curve> curves = {
        {&given.profile.Ey, {platform::SolidPen, 2, GivenEyColour}, GivenName("|Ey|", compared)},
        {&given.E, {platform::SolidPen, 2, GivenFieldColour}, GivenName("|E|", compared)}};
    if (best)
        curves.push_back({&best->E, {platform::SolidPen, 1, BestColour}, "|E|, najlepszy układ faz"});
    if (worst)
        curves.push_back({&worst->E, {platform::DotPen, 1, WorstColour}, "|E|, najgorszy układ faz"});
    SetUpProfileChart(chart, line, given.profile.x, curves, line.limits, measured, "|Ey|, |E| [kV/m]", "kV/m");
}

void SetUpMagneticChart(CWykres& chart, const Line& line, const LineCase& given, const LineCase* best,
                        const LineCase* worst, const ChartMarks& measured)
{
    if (!given.magnetic)
        return;
    const bool bestDrawn = best && best->magnetic;
    const bool worstDrawn = worst && worst->magnetic;
    const platform::Pen givenPen = {platform::SolidPen, 2, GivenFieldColour};
    std::vector<Curve> curves = {{&given.magnetic->profile.B, givenPen, GivenName("|B|", bestDrawn || worstDrawn)}};
    if (bestDrawn)
        curves.push_back(
            {&best->magnetic->profile.B, {platform::SolidPen, 1, BestColour}, "|B|, najlepszy układ faz"});
    if (worstDrawn)
        curves.push_back(
            {&worst->magnetic->profile.B, {platform::DotPen, 1, WorstColour}, "|B|, najgorszy układ faz"});
    SetUpProfileChart(chart, line, given.magnetic->profile.x, curves, line.magneticLimits, measured, "|B| [µT]",
                      "µT");
}

}  // namespace line
