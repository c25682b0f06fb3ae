#include "line/cross_section_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <vector>

#include "chart/axis_step.h"
#include "chart/chart_style.h"
#include "chart/pixel_mapping.h"
#include "engine/format.h"
#include "line/calculation_heights.h"
#include "line/cross_section_wires.h"
#include "line/field_map_drawing.h"

namespace line {
namespace {

using platform::Device;
using platform::Rgb;
using Pixel = CrossSectionScale::Pixel;

constexpr platform::Colour White = Rgb(255, 255, 255);
constexpr platform::Colour AxisColour = Rgb(150, 150, 150);
constexpr platform::Colour GroundColour = Rgb(120, 85, 50);
constexpr platform::Colour RulerColour = Rgb(64, 64, 64);
constexpr platform::Colour HeightColour = Rgb(96, 96, 96);

// Strong colours that tell eight circuits apart on white and from the black earth wires: the charts' red,
// blue and magenta, and darker shades where their green and cyan would be too pale.
constexpr std::array<platform::Colour, MaxCircuits> CircuitColours = {
    chart_style::Red, chart_style::Blue, Rgb(0, 150, 0),   chart_style::Magenta,
    Rgb(0, 140, 150), Rgb(235, 120, 0),  Rgb(130, 70, 20), Rgb(110, 40, 180)};

// Numbers in the chart's axis font, with its estimate of a character's width; the phase letters larger
// and bold, to be read at a glance.
constexpr int NumberHeight = 8;
constexpr double NumberCharacterWidth = 5;
constexpr int LetterHeight = 12;
constexpr double LetterWidth = 9;  // the widest capital of the letters' font, about
constexpr int NormalWeight = 400;
constexpr int BoldWeight = 700;

constexpr int RulerX = 4;        // the height ruler's line, in the left margin
constexpr int TickLength = 3;
constexpr int GroundWidth = 2;
constexpr double RingGap = 3;  // between a bundle's edge and the selection ring
constexpr int RingWidth = 2;
// Between the selection ring and the ring that marks a position near corona onset.
constexpr double CoronaRingGap = 3;
constexpr int WireOutline = 1;  // round each wire drawn over a field map
// Between a bundle's edge and its phase letter: clear of the ring, so a selected phase keeps its letter.
constexpr double LetterGap = RingGap + RingWidth + 2;
// The map's colour scale: a box this wide, this far inside the map's top right corner, its contents this
// far inside the box, its bar this high.
constexpr double MapScaleWidth = 130;
constexpr double MapScaleInset = 4;
constexpr double MapScalePadding = 3;
constexpr double MapScaleBarHeight = 6;
// More ticks than any area's pixels could separate: a bound on the walk, whatever the numbers.
constexpr std::size_t MaxTicks = 4096;

platform::Font ChartFont(int height, int weight)
{
    return {height, 0, weight, "Arial"};
}

// A pixel position rounded to the nearest pixel, clamped into the device's range.
platform::Point At(double x, double y)
{
    return DevicePoint(std::round(x), std::round(y));
}

// The whole multiples of `step` from `low` to `high`.
std::vector<double> Multiples(double step, double low, double high)
{
    std::vector<double> values;
    if (!std::isfinite(low / step) || !std::isfinite(high / step))
        return values;
    for (double k = std::ceil(low / step); k <= std::floor(high / step) && values.size() < MaxTicks; ++k)
        values.push_back(k * step + 0.0);  // + 0.0 turns −0 into 0, which prints without a sign
    return values;
}

class CrossSectionPass {
public:
    CrossSectionPass(Device& device, const Line& line, const CrossSectionScale& scale)
        : device_(device), line_(line), scale_(scale), wires_(DrawnWires(line, scale)),
          plotLeft_(scale.LeftColumn()), plotRight_(scale.RightColumn()),
          plotTop_(CrossSectionMargins::top), groundY_(scale.ToPixels({0.0, 0.0}).y)
    {
    }

    void Run(const std::optional<WirePick>& selected, const CrossSectionLayers& layers)
    {
        DrawBackground();
        const std::optional<LogScale> colours = layers.map ? std::optional(ScaleOf(*layers.map)) : std::nullopt;
        if (layers.map)
            DrawMapOnCrossSection(device_, *layers.map, *colours, layers.mapLimits, scale_);
        DrawAxis();
        DrawGround();
        DrawHeightRuler();
        DrawCalculationHeight();
        if (layers.map)
            DrawWireOutlines();
        DrawWires();
        DrawPhaseLetters(layers.nearCorona);
        if (selected)
            DrawRing(*selected, {platform::SolidPen, RingWidth, chart_style::Black}, RingGap + RingWidth / 2.0);
        for (const WirePick& position : layers.nearCorona)
            DrawRing(position, {platform::DashPen, 1, chart_style::Black}, RingGap + RingWidth + CoronaRingGap);
        if (layers.map)
            DrawMapScale(*colours, layers.mapCaption);
    }

private:
    void DrawMapScale(const LogScale& colours, const std::string& caption);
    void DrawBackground();
    void DrawAxis();
    void DrawGround();
    void DrawHeightRuler();
    void DrawCalculationHeight();
    void DrawWireOutlines();
    void DrawWires();
    void FillCircle(const DrawnWire& wire, double radius);
    void DrawPhaseLetters(const std::vector<WirePick>& nearCorona);
    Pixel LetterCorner(Pixel centre, double reach, const std::vector<Pixel>& placed) const;
    void DrawRing(const WirePick& pick, platform::Pen pen, double gap);

    Pixel Centre(const WirePick& pick) const
    {
        const Pixel centre = scale_.ToPixels(PositionOf(line_, pick));
        return {std::round(centre.x), std::round(centre.y)};
    }

    Device& device_;
    const Line& line_;
    const CrossSectionScale& scale_;
    const std::vector<DrawnWire> wires_;
    const double plotLeft_;
    const double plotRight_;
    const double plotTop_;
    const double groundY_;
};

void CrossSectionPass::DrawBackground()
{
    platform::BrushScope brush(device_, {White});
    platform::PenScope pen(device_, {.style = platform::NoPen});
    device_.Rectangle({0, 0, scale_.Width(), scale_.Height()});
}

// The line axis, x = 0, from the ground up to the top of the drawing.
void CrossSectionPass::DrawAxis()
{
    platform::PenScope pen(device_, {platform::DashDotPen, 1, AxisColour});
    const double x = scale_.ToPixels({0.0, 0.0}).x;
    device_.Line(At(x, groundY_), At(x, plotTop_));
}

// The ground from the height ruler to the right edge, ticked and numbered in metres from the line axis
// below it; a number that would run off the area is left out.
void CrossSectionPass::DrawGround()
{
    {
        platform::PenScope pen(device_, {platform::SolidPen, GroundWidth, GroundColour});
        device_.Line(At(RulerX, groundY_), At(scale_.Width(), groundY_));
    }
    const double low = scale_.ToMetres(plotLeft_, groundY_).x;
    const double high = scale_.ToMetres(plotRight_, groundY_).x;
    const AxisStep step = ChooseAxisStep(low, high, plotRight_ - plotLeft_, true);
    platform::PenScope pen(device_, {platform::SolidPen, 1, RulerColour});
    platform::FontScope font(device_, ChartFont(NumberHeight, NormalWeight));
    platform::TextColourScope colour(device_, RulerColour);
    for (const double x : Multiples(step.step, low, high)) {
        const double px = scale_.ToPixels({x, 0.0}).x;
        device_.Line(At(px, groundY_), At(px, groundY_ + GroundWidth + TickLength));
        const std::string number = engine::FormatNumber(step.format, x);
        const double width = static_cast<double>(number.size()) * NumberCharacterWidth;
        const double left = px - width / 2;
        if (left >= 0 && left + width <= scale_.Width())
            device_.Text(At(left, groundY_ + GroundWidth + TickLength + 1), number);
    }
}

// The map's colour scale in a box at the top right of the map, over everything else: the field and its
// unit, the bar of the scale's bands from its low end at the left to its high end at the right, and its
// decades under the bar. A drawing too narrow for the box has none.
void CrossSectionPass::DrawMapScale(const LogScale& logScale, const std::string& caption)
{
    const double right = plotRight_ - MapScaleInset;
    const double left = right - MapScaleWidth;
    const double top = plotTop_ + MapScaleInset;
    if (left < plotLeft_)
        return;
    const BandedScale bands(logScale);
    const double decades = std::log10(logScale.high / logScale.low);
    const double barLeft = left + MapScalePadding, barRight = right - MapScalePadding;
    const double barTop = top + MapScalePadding + NumberHeight + 2, barBottom = barTop + MapScaleBarHeight;
    {
        platform::PenScope pen(device_, {platform::SolidPen, 1, chart_style::Black});
        platform::BrushScope brush(device_, {White});
        device_.Rectangle({At(left, top).x, At(left, top).y, At(right, top).x,
                           At(right, barBottom + NumberHeight + 2 + MapScalePadding).y});
    }
    {
        platform::PenScope pen(device_, {.style = platform::NoPen});
        for (int band = 0; band < ScaleBands; ++band) {
            const double middle = logScale.low * std::pow(10.0, (band + 0.5) / ScaleBands * decades);
            platform::BrushScope brush(device_, {bands.Colour(middle)});
            const platform::Point from = At(barLeft + (barRight - barLeft) * band / ScaleBands, barTop);
            const platform::Point to = At(barLeft + (barRight - barLeft) * (band + 1) / ScaleBands, barBottom);
            device_.Rectangle({from.x, from.y, to.x, to.y});
        }
    }
    platform::FontScope font(device_, ChartFont(NumberHeight, NormalWeight));
    platform::TextColourScope colour(device_, chart_style::Black);
    device_.Text(At(barLeft, top + MapScalePadding), caption);
    // A decade whose number would run into the one before it is left unnumbered.
    double numberedUpTo = -std::numeric_limits<double>::infinity();
    for (int d = 0; d <= static_cast<int>(std::lround(decades)); ++d) {
        const std::string number = engine::Format("%g", logScale.low * std::pow(10.0, d));
        const double width = static_cast<double>(number.size()) * NumberCharacterWidth;
        const double centre = barLeft + (barRight - barLeft) * d / decades;
        const double at = std::clamp(centre - width / 2, left + 1, right - 1 - width);
        if (at < numberedUpTo + NumberCharacterWidth)
            continue;
        device_.Text(At(at, barBottom + 1), number);
        numberedUpTo = at + width;
    }
}

// A vertical ruler at the left from the ground up, ticked and numbered in metres above it, its unit at the
// top. The ground's own 0 is not repeated.
void CrossSectionPass::DrawHeightRuler()
{
    platform::PenScope pen(device_, {platform::SolidPen, 1, RulerColour});
    platform::FontScope font(device_, ChartFont(NumberHeight, NormalWeight));
    platform::TextColourScope colour(device_, RulerColour);
    device_.Line(At(RulerX, groundY_), At(RulerX, plotTop_));
    const double high = scale_.ToMetres(RulerX, plotTop_).y;
    const AxisStep step = ChooseAxisStep(0.0, high, groundY_ - plotTop_, false);
    for (const double y : Multiples(step.step, step.step, high)) {
        const double py = scale_.ToPixels({0.0, y}).y;
        device_.Line(At(RulerX, py), At(RulerX + TickLength + 1, py));
        device_.Text(At(RulerX + TickLength + 3, py - NumberHeight / 2), engine::FormatNumber(step.format, y));
    }
    device_.Text(At(RulerX, plotTop_ - NumberHeight - 4), "[m]");
}

// The height the field is computed at, dashed across the drawing, labelled above it clear of the height
// ruler's numbers; a span of heights by its lowest and highest, labelled above the highest.
void CrossSectionPass::DrawCalculationHeight()
{
    platform::PenScope pen(device_, {platform::DashPen, 1, HeightColour});
    platform::FontScope font(device_, ChartFont(NumberHeight, NormalWeight));
    platform::TextColourScope colour(device_, HeightColour);
    const std::vector<double> heights = CalculationHeightEnds(line_);
    for (const double height : heights) {
        const double y = scale_.ToPixels({0.0, height}).y;
        device_.Line(At(plotLeft_, y), At(plotRight_, y));
    }
    const double top = scale_.ToPixels({0.0, heights.back()}).y;
    const std::string label = heights.size() == 1 ? engine::Format("h = %g m", heights.front())
                                                  : engine::Format("h = %g … %g m", heights.front(), heights.back());
    device_.Text(At(CrossSectionMargins::left + 2, top - NumberHeight - 1), label);
}

void CrossSectionPass::DrawWires()
{
    platform::PenScope pen(device_, {.style = platform::NoPen});
    for (const DrawnWire& wire : wires_) {
        const bool earth = wire.pick.kind == WirePick::Kind::EarthWire;
        platform::BrushScope brush(device_, {earth ? chart_style::Black : CircuitColour(wire.pick.index)});
        FillCircle(wire, wire.radius);
    }
}

void CrossSectionPass::DrawWireOutlines()
{
    platform::PenScope pen(device_, {.style = platform::NoPen});
    platform::BrushScope brush(device_, {chart_style::Black});
    for (const DrawnWire& wire : wires_)
        FillCircle(wire, wire.radius + WireOutline);
}

// The pixels within `radius` of the wire's centre, as one rectangle for each run of rows of one width;
// rows outside the area are not drawn.
void CrossSectionPass::FillCircle(const DrawnWire& wire, double radius)
{
    const double cx = wire.centre.x;
    const double cy = wire.centre.y;
    const double reach = std::floor(radius);
    const double first = std::max(-reach, -cy);
    const double last = std::min(reach, scale_.Height() - 1 - cy);
    const auto halfWidth = [&](double dy) { return std::floor(std::sqrt(radius * radius - dy * dy)); };
    double runStart = first;
    for (double dy = first; dy <= last; ++dy) {
        const double half = halfWidth(dy);
        if (dy == last || halfWidth(dy + 1) != half) {
            device_.Rectangle({DevicePixel(cx - half), DevicePixel(cy + runStart), DevicePixel(cx + half + 1),
                               DevicePixel(cy + dy + 1)});
            runStart = dy + 1;
        }
    }
}

// Each phase position's letter beside its bundle, in its circuit's colour; beside a position near corona
// onset, clear of its ring too.
void CrossSectionPass::DrawPhaseLetters(const std::vector<WirePick>& nearCorona)
{
    platform::FontScope font(device_, ChartFont(LetterHeight, BoldWeight));
    std::vector<Pixel> placed;
    for (int c = 0; c < static_cast<int>(line_.circuits.size()); ++c) {
        platform::TextColourScope colour(device_, CircuitColour(c));
        for (int p = 0; p < PhaseCount; ++p) {
            const WirePick pick{WirePick::Kind::Phase, c, p};
            const Pixel centre = Centre(pick);
            const bool ringed = std::find(nearCorona.begin(), nearCorona.end(), pick) != nearCorona.end();
            const double reach = DrawnReach(wires_, pick, centre) + (ringed ? CoronaRingGap + 1 : 0);
            const Pixel corner = LetterCorner(centre, reach, placed);
            device_.Text(At(corner.x, corner.y), std::string(1, PhaseName(p)));
            placed.push_back(corner);
        }
    }
}

// The top-left corner of the letter of a bundle at `centre` reaching `reach` pixels: to its right, or
// where the letter would cover a wire or a letter already placed or leave the drawing above the ground,
// to its left, above it or below it, the first side free; to its right when none is.
Pixel CrossSectionPass::LetterCorner(Pixel centre, double reach, const std::vector<Pixel>& placed) const
{
    const double away = reach + LetterGap;
    const std::array<Pixel, 4> sides = {Pixel{centre.x + away, centre.y - LetterHeight / 2.0},
                                        Pixel{centre.x - away - LetterWidth, centre.y - LetterHeight / 2.0},
                                        Pixel{centre.x - LetterWidth / 2.0, centre.y - away - LetterHeight},
                                        Pixel{centre.x - LetterWidth / 2.0, centre.y + away}};
    const auto free = [&](Pixel corner) {
        const double right = corner.x + LetterWidth;
        const double bottom = corner.y + LetterHeight;
        if (corner.x < 0 || corner.y < 0 || right > scale_.Width() || bottom > groundY_)
            return false;
        const auto coversWire = [&](const DrawnWire& wire) {
            const double nearestX = std::clamp(wire.centre.x, corner.x, right);
            const double nearestY = std::clamp(wire.centre.y, corner.y, bottom);
            return std::hypot(wire.centre.x - nearestX, wire.centre.y - nearestY) < wire.radius + 1;
        };
        const auto coversLetter = [&](Pixel other) {
            return std::abs(other.x - corner.x) < LetterWidth && std::abs(other.y - corner.y) < LetterHeight;
        };
        return std::none_of(wires_.begin(), wires_.end(), coversWire) &&
               std::none_of(placed.begin(), placed.end(), coversLetter);
    };
    const auto side = std::find_if(sides.begin(), sides.end(), free);
    return side != sides.end() ? *side : sides.front();
}

// A ring in `pen` round the whole bundle (or earth wire) picked, `gap` pixels beyond its wires' edge; none
// for a wire the line no longer has.
void CrossSectionPass::DrawRing(const WirePick& pick, platform::Pen pen, double gap)
{
    if (std::none_of(wires_.begin(), wires_.end(), [&](const DrawnWire& wire) { return wire.pick == pick; }))
        return;
    const Pixel centre = Centre(pick);
    const double radius = DrawnReach(wires_, pick, centre) + gap;
    // Segments of about three pixels, so the ring looks round at any size.
    const int segments = static_cast<int>(std::clamp(std::ceil(2 * std::numbers::pi * radius / 3), 12.0, 720.0));
    std::vector<platform::Point> ring;
    ring.reserve(static_cast<std::size_t>(segments) + 1);
    for (int k = 0; k <= segments; ++k) {
        const double angle = 2 * std::numbers::pi * k / segments;
        ring.push_back(At(centre.x + radius * std::cos(angle), centre.y - radius * std::sin(angle)));
    }
    platform::PenScope scope(device_, pen);
    device_.Polyline(ring);
}

}  // namespace

platform::Colour CircuitColour(int circuit)
{
    const auto count = static_cast<int>(CircuitColours.size());
    return CircuitColours[static_cast<std::size_t>((circuit % count + count) % count)];
}

void DrawCrossSection(Device& device, const Line& line, const CrossSectionScale& scale,
                      const std::optional<WirePick>& selected, const CrossSectionLayers& layers)
{
    platform::MappingScope textMode(device, platform::MappingMode::Text);
    CrossSectionPass(device, line, scale).Run(selected, layers);
}

}  // namespace line
