#include "chart/drawing_pass.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "chart/pixel_mapping.h"
#include "chart/step_walk.h"
#include "chart/tick_format.h"

namespace {

using platform::Device;
using platform::Font;

constexpr int NormalWeight = 400;

// A text angle in degrees as a font escapement in tenths of a degree, reduced to one turn so that no
// angle overflows.
int Escapement(int angle)
{
    return angle % 360 * 10;
}

// The pixels a device shows, and those whose number, `textShift` pixels away, lands among them.
std::vector<PixelSpan> VisibleSpans(PixelSpan device, double textShift)
{
    if (textShift == 0)
        return {device};
    return {device, {device.first - textShift, device.last - textShift}};
}

class DrawingPass {
public:
    DrawingPass(const ChartModel& model, Device& device, const platform::Rect& chartRect, double sizeFactor);

    ChartGeometry Run();

private:
    void DrawBackground();
    void DrawAxes();
    void DrawGrid();
    void DrawCurves();
    void DrawCurve(const CSeria& series);
    void DrawMarks(const CSeria& series);
    void DrawMark(platform::Point at, int reach);
    enum class Axis { X, Y };
    void DrawNumbers(Axis which);
    void DrawLabels();
    void DrawLegend();

    double T(int pixels) const { return Scaled(pixels, d_); }
    Font TextFont(int height, int angle, const std::string& face) const;
    // The walks over the pixel columns (x) or rows (y) the device can show, the chart area and as much
    // again on every side; the numbers' walks also cover the pixels whose number is shifted into view.
    StepWalk Columns(double textShift = 0) const;
    StepWalk Rows(double textShift = 0) const;

    const ChartModel& model_;
    Device& device_;
    const platform::Rect chartRect_;
    const double d_;
    platform::Rect plot_;
    PixelMapping map_;
};

DrawingPass::DrawingPass(const ChartModel& model, Device& device, const platform::Rect& chartRect, double sizeFactor)
    : model_(model), device_(device), chartRect_(chartRect), d_(sizeFactor)
{
    const double margin = T(model.margin);
    plot_ = {DevicePixel(chartRect.left + margin), DevicePixel(chartRect.top + margin),
             DevicePixel(chartRect.right - margin), DevicePixel(chartRect.bottom - margin)};
}

ChartGeometry DrawingPass::Run()
{
    DrawBackground();
    map_ = PixelMapping::Onto(plot_, model_.xMin, model_.xMax, model_.yMin, model_.yMax);
    DrawAxes();
    DrawGrid();
    DrawCurves();
    DrawNumbers(Axis::X);
    DrawNumbers(Axis::Y);
    DrawLabels();
    DrawLegend();
    return {chartRect_, plot_, DevicePoint(map_.originX, map_.originY), map_.xScale, map_.yScale};
}

// The whole chart area in the background colour, outlined in the frame colour unless that is no colour.
void DrawingPass::DrawBackground()
{
    platform::BrushScope brush(device_, {model_.backgroundColour});
    platform::PenScope pen(device_, FramePen(model_.frameColour));
    device_.Rectangle(chartRect_);
}

// The x axis along data y = 0 with its arrowhead at xmax, the y axis along data x = 0 with its arrowhead
// at ymax, wherever 0 falls.
void DrawingPass::DrawAxes()
{
    {
        platform::PenScope pen(device_, model_.xAxisPen);
        const double y = map_.originY;
        const double left = map_.X(model_.xMin);
        const double right = map_.X(model_.xMax);
        device_.Line(DevicePoint(left, y), DevicePoint(right, y));
        device_.Line(DevicePoint(right, y), DevicePoint(right - T(5), y - T(2)));
        device_.Line(DevicePoint(right, y), DevicePoint(right - T(5), y + T(2)));
    }
    platform::PenScope pen(device_, model_.yAxisPen);
    const double x = map_.originX;
    const double bottom = map_.Y(model_.yMin);
    const double top = map_.Y(model_.yMax);
    device_.Line(DevicePoint(x, bottom), DevicePoint(x, top));
    device_.Line(DevicePoint(x, top), DevicePoint(x - T(2), top + T(5)));
    device_.Line(DevicePoint(x, top), DevicePoint(x + T(2), top + T(5)));
}

// Grid lines at every step inside the data range but not at 0, where the axes are.
void DrawingPass::DrawGrid()
{
    platform::PenScope pen(device_, model_.gridPen);
    const double bottom = map_.Y(model_.yMin);
    const double top = map_.Y(model_.yMax);
    for (const double v : Columns().Values(model_.gridXStep, model_.xMin, model_.xMax))
        device_.Line(DevicePoint(map_.X(v), bottom), DevicePoint(map_.X(v), top));
    const double left = map_.X(model_.xMin);
    const double right = map_.X(model_.xMax);
    for (const double w : Rows().Values(model_.gridYStep, model_.yMin, model_.yMax))
        device_.Line(DevicePoint(left, map_.Y(w)), DevicePoint(right, map_.Y(w)));
}

// Series in table order, so later ones are drawn over earlier ones.
void DrawingPass::DrawCurves()
{
    for (const CSeria& series : model_.series) {
        platform::PenScope pen(device_, {series.penStyle, series.penWidth, series.colour});
        if (series.visible && !series.x.empty() && series.markReach > 0)
            DrawMarks(series);
        else if (series.visible && !series.x.empty())
            DrawCurve(series);
    }
}

// One polyline through the points, broken where a point is not a finite number: such a point has no
// place on the chart.
void DrawingPass::DrawCurve(const CSeria& series)
{
    std::vector<platform::Point> run;
    const auto drawRun = [&] {
        if (!run.empty())
            device_.Polyline(run);
        run.clear();
    };
    const std::size_t count = std::min(series.x.size(), series.y.size());
    for (std::size_t j = 0; j < count; ++j) {
        const double x = series.x[j] + series.xOffset;
        const double y = (series.y[j] + series.yOffset) * series.yScale;
        if (std::isfinite(x) && std::isfinite(y))
            run.push_back(DevicePoint(map_.X(x), map_.Y(y)));
        else
            drawRun();
    }
    drawRun();
}

// A cross × at every point that is a finite number; the others have no place on the chart.
void DrawingPass::DrawMarks(const CSeria& series)
{
    const std::size_t count = std::min(series.x.size(), series.y.size());
    for (std::size_t j = 0; j < count; ++j) {
        const double x = series.x[j] + series.xOffset;
        const double y = (series.y[j] + series.yOffset) * series.yScale;
        if (std::isfinite(x) && std::isfinite(y))
            DrawMark(DevicePoint(map_.X(x), map_.Y(y)), series.markReach);
    }
}

// The two strokes of a cross ×, `reach` pixels (scaled) from its centre each way.
void DrawingPass::DrawMark(platform::Point at, int reach)
{
    const int r = DevicePixel(T(reach));
    device_.Line({at.x - r, at.y - r}, {at.x + r, at.y + r});
    device_.Line({at.x - r, at.y + r}, {at.x + r, at.y - r});
}

// Ticks across one axis with their numbers beside them, only when the axis description is on and there
// is a vertical grid (for the y axis too).
void DrawingPass::DrawNumbers(Axis which)
{
    const bool alongX = which == Axis::X;
    const COpisOsi& axis = alongX ? model_.axisX : model_.axisY;
    if (axis.visible != 1 || !(model_.gridXStep > 0))
        return;
    const platform::Colour lineColour = (alongX ? model_.xAxisPen : model_.yAxisPen).colour;
    platform::PenScope pen(device_, {platform::SolidPen, 1, lineColour});
    platform::FontScope font(device_, TextFont(axis.fontHeight, axis.angle, axis.fontFace));
    platform::TextColourScope colour(device_, axis.textColour);
    const double half = T(axis.tickHalfLength);
    const double tickX = alongX ? 0 : half;
    const double tickY = alongX ? half : 0;
    const double dx = T(axis.textDx);
    const double dy = T(axis.textDy);
    const std::vector<double> values = alongX ? Columns(dx).Values(axis.step, model_.xMin, model_.xMax)
                                              : Rows(dy).Values(axis.step, model_.yMin, model_.yMax);
    for (const double v : values) {
        const double x = alongX ? map_.X(v) : map_.originX;
        const double y = alongX ? map_.originY : map_.Y(v);
        device_.Line(DevicePoint(x - tickX, y - tickY), DevicePoint(x + tickX, y + tickY));
        if (const auto text = FormatTick(axis.format, v))
            device_.Text(DevicePoint(x + dx, y + dy), *text);
    }
}

// Labels at fixed pixel positions: x from the device's left edge, y up from the chart area's bottom.
void DrawingPass::DrawLabels()
{
    for (const CNapis& label : model_.labels) {
        if (!label.visible)
            continue;
        platform::FontScope font(device_, TextFont(label.fontHeight, label.angle, label.fontFace));
        platform::TextColourScope colour(device_, label.colour);
        device_.Text(DevicePoint(T(label.x), chartRect_.bottom - T(label.y)), label.text);
    }
}

// The legend's box in the background colour, 4 pixels inside the plot area's top right corner, and in it
// a line for each entry whose series is on show: a stroke 16 pixels long in the series' pen (a series of
// marks: one mark in the stroke's middle) and its text 4 pixels after it, 4 pixels of room round them.
void DrawingPass::DrawLegend()
{
    const CLegenda& legend = model_.legend;
    std::vector<const CLegendEntry*> shown;
    for (const CLegendEntry& entry : legend.entries) {
        const bool exists = entry.series >= 0 && static_cast<std::size_t>(entry.series) < model_.series.size();
        if (exists && model_.series[static_cast<std::size_t>(entry.series)].visible)
            shown.push_back(&entry);
    }
    if (shown.empty())
        return;
    const double lineHeight = T(legend.fontHeight + 3);
    const double right = plot_.right - T(4);
    const double left = right - T(legend.width);
    const double top = plot_.top + T(4);
    const double bottom = top + T(8) + static_cast<double>(shown.size()) * lineHeight;
    {
        platform::BrushScope brush(device_, {model_.backgroundColour});
        platform::PenScope pen(device_, {platform::SolidPen, 1, legend.frameColour});
        device_.Rectangle({DevicePixel(left), DevicePixel(top), DevicePixel(right), DevicePixel(bottom)});
    }
    platform::FontScope font(device_, TextFont(legend.fontHeight, 0, legend.fontFace));
    platform::TextColourScope colour(device_, legend.textColour);
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const CSeria& series = model_.series[static_cast<std::size_t>(shown[i]->series)];
        const double lineTop = top + T(4) + static_cast<double>(i) * lineHeight;
        const double middle = lineTop + T(legend.fontHeight / 2 + 1);
        {
            platform::PenScope pen(device_, {series.penStyle, series.penWidth, series.colour});
            if (series.markReach > 0)
                DrawMark(DevicePoint(left + T(12), middle), series.markReach);
            else
                device_.Line(DevicePoint(left + T(4), middle), DevicePoint(left + T(20), middle));
        }
        device_.Text(DevicePoint(left + T(24), lineTop), shown[i]->text);
    }
}

Font DrawingPass::TextFont(int height, int angle, const std::string& face) const
{
    return {DevicePixel(T(height)), Escapement(angle), NormalWeight, face};
}

StepWalk DrawingPass::Columns(double textShift) const
{
    const double width = static_cast<double>(chartRect_.right) - chartRect_.left;
    return StepWalk(map_.originX, map_.xScale,
                    VisibleSpans({chartRect_.left - width, chartRect_.right + width}, textShift));
}

StepWalk DrawingPass::Rows(double textShift) const
{
    const double height = static_cast<double>(chartRect_.bottom) - chartRect_.top;
    return StepWalk(map_.originY, map_.yScale,
                    VisibleSpans({chartRect_.top - height, chartRect_.bottom + height}, textShift));
}

}  // namespace

platform::Pen FramePen(platform::Colour frameColour)
{
    return {frameColour <= 0xFFFFFF ? platform::SolidPen : platform::NoPen, 1, frameColour};
}

ChartGeometry DrawChart(const ChartModel& model, Device& device, const platform::Rect& chartRect, double sizeFactor)
{
    return DrawingPass(model, device, chartRect, sizeFactor).Run();
}
