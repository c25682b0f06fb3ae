/*
 * Draws a field over a line's cross-section as coloured cells on a logarithmic scale with isolines
 * on top, either as stacked panels with their own axes and colour bar or as a bare map laid out by
 * the cross-section's own scale. Both go through FillCells and DrawIsolines and differ in how
 * metres become pixels and how a value gets its colour: panels blend it, the cross-section map
 * looks it up among precomputed bands. A panel derives its scale from its own grid, while the
 * cross-section map is handed one. Later parts paint over earlier ones, so the cells come first.
 */
#include "line/field_map_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>

#include "chart/chart_style.h"
#include "chart/wykres.h"
#include "engine/format.h"
#include "line/calculation_heights.h"
#include "line/isolines.h"

namespace line {
namespace {

// The chart's width, which the sizes below are for.
constexpr double NominalWidth = CWykres::NominalClientWidth;
// The right margin has to hold the colour bar: a gap of 8, the bar's 12 and a gap of 3 leave 47
// for the decade numbers.
constexpr double LeftMargin = 40, RightMargin = 70, TopMargin = 18, BottomMargin = 20;
constexpr double FontHeight = 12, WireSize = 4, ScaleBarWidth = 12;
constexpr double ScaleDecades = 4;  // the most decades the colour scale spans
constexpr platform::Colour White = platform::Rgb(255, 255, 255);

// Blue, cyan, green, yellow, red: a ramp whose neighbours a reader tells apart along the scale.
constexpr std::array<platform::Colour, 5> Ramp = {platform::Rgb(0, 0, 160), platform::Rgb(0, 190, 230),
                                                  platform::Rgb(40, 190, 60), platform::Rgb(250, 220, 0),
                                                  platform::Rgb(220, 30, 20)};

// The shift is done before the mask; shifts 0, 8 and 16 pick the three parts that ScaleColour
// hands back to Rgb in that order.
int Channel(platform::Colour colour, int shift) { return static_cast<int>(colour >> shift & 0xFF); }

// A pixel coordinate rounded and clamped into what a device takes.
int Pixel(double value)
{
    // Clamping before rounding keeps the result inside int. NaN has to be replaced first, because
    // clamp would pass it through.
    constexpr double bound = 1 << 24;
    return static_cast<int>(std::lround(std::clamp(std::isfinite(value) ? value : 0.0, -bound, bound)));
}

// The least of 1, 2 or 5 times a power of ten that splits `extent` into at most `count` parts.
double RoundStep(double extent, int count)
{
    // Written as a negation so that NaN is caught too. The step returned is positive, which the
    // loops in Axes need in order to advance.
    if (!(extent > 0) || !std::isfinite(extent))
        return 1.0;
    const double raw = extent / count;
    const double decade = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double mantissa : {1.0, 2.0, 5.0}) {
        // An extent of 160 in 8 parts gives raw 20 and decade 10: 1 × 10 is too small, 2 × 10 is
        // taken.
        if (mantissa * decade >= raw)
            return mantissa * decade;
    }
    // Reached when raw lies above 5 decades: 42.5 in 5 parts gives raw 8.5 and decade 1, so the
    // step is 10.
    return 10 * decade;
}

// Every cell in the colour `colourOf` gives its corners' mean (a corner on a wire's axis gives the scale's
// top), where `at` puts the metres in pixels. Neighbouring cells of one colour in a row are filled as one,
// and the cells, which never overlap, are filled colour by colour: a device that hands its fills on in
// runs of one colour (the browser's canvas) then makes a few large calls rather than one per cell.
template <typename At, typename ColourOf>
void FillCells(platform::Device& device, const MapGrid& grid, At at, ColourOf colourOf, const LogScale& scale)
{
    struct Run {
        platform::Colour colour;
        platform::Rect rect;
    };
    std::vector<Run> runs;
    // Each column's pixel is worked out once, at height 0, which requires an `at` whose x does not
    // depend on y, nor its y on x. Neighbouring cells share these edges, so rounding opens no gaps
    // between them.
    std::vector<int> columnX(grid.x.size());
    for (std::size_t c = 0; c < grid.x.size(); ++c)
        columnX[c] = at(grid.x[c], 0).x;
    for (std::size_t r = 0; r + 1 < grid.y.size(); ++r) {
        const int bottom = at(grid.x.front(), grid.y[r]).y;
        const int top = at(grid.x.front(), grid.y[r + 1]).y;
        std::size_t first = 0;
        platform::Colour colour = 0;
        for (std::size_t c = 0; c + 1 < grid.x.size(); ++c) {
            const double mean = (grid.at(c, r) + grid.at(c + 1, r) + grid.at(c, r + 1) + grid.at(c + 1, r + 1)) / 4;
            const platform::Colour own = colourOf(std::isnan(mean) ? scale.high : mean);
            // `c > first` fails only at a row's first cell, where `colour` is still a placeholder
            // and there is no run to close.
            if (c > first && own == colour)
                continue;
            if (c > first)
                runs.push_back({colour, {columnX[first], top, columnX[c], bottom}});
            first = c;
            colour = own;
        }
        // The last run of a row is still open here. Cells coloured A A B B give one run over
        // columns 0 to 2 from the loop and one over 2 to 4 from this line.
        runs.push_back({colour, {columnX[first], top, columnX[grid.x.size() - 1], bottom}});
    }
    // Sorting brings equal colours together for the loop below; being stable, it keeps the runs of
    // one colour in order from the ground up.
    std::stable_sort(runs.begin(), runs.end(), [](const Run& a, const Run& b) { return a.colour < b.colour; });
    platform::PenScope pen(device, {platform::NoPen, 0, 0});
    for (std::size_t first = 0; first < runs.size();) {
        platform::BrushScope brush(device, {runs[first].colour});
        std::size_t next = first;
        // Starts at `first` itself, so at least one run is drawn and the outer loop moves on.
        for (; next < runs.size() && runs[next].colour == runs[first].colour; ++next)
            device.Rectangle(runs[next].rect);
        first = next;
    }
}

// The isolines of the scale's levels in black, the limits 2 pixels wide (times `penScale`), the decades 1.
template <typename At>
void DrawIsolines(platform::Device& device, const MapGrid& grid, const std::vector<double>& limits,
                  const LogScale& scale, double penScale, At at)
{
    for (const double level : MapLevels(scale, limits)) {
        // MapLevels copies the limits unchanged, so exact comparison is enough to tell them from
        // the decades.
        const bool limit = std::find(limits.begin(), limits.end(), level) != limits.end();
        platform::PenScope pen(device, {platform::SolidPen, Pixel((limit ? 2 : 1) * penScale), chart_style::Black});
        for (const IsolineSegment& segment : Isoline(grid, level))
            device.Line(at(segment.from.x, segment.from.y), at(segment.to.x, segment.to.y));
    }
}

// One panel's plot area in pixels and the metres it shows.
class PanelArea {
public:
    PanelArea(const MapGrid& grid, double scale, double top, double bottom)
        : left_(LeftMargin * scale), top_(top + TopMargin * scale), bottom_(bottom - BottomMargin * scale),
          x0_(grid.x.front()), x1_(grid.x.back()), y1_(grid.y.back())
    {
        // Both edges are kept at least a pixel beyond their opposites, so the area never turns
        // inside out. At scale 1 a panel from 0 to 30 has its top at 18 and its bottom at 10,
        // which becomes 19.
        right_ = std::max(left_ + 1, scale * NominalWidth - RightMargin * scale);
        bottom_ = std::max(top_ + 1, bottom_);
    }
    double X(double metres) const { return left_ + (metres - x0_) / (x1_ - x0_) * (right_ - left_); }
    // Heights are measured from the ground, not from the grid's first row: 0 falls on the bottom
    // edge and the last row on the top one.
    double Y(double metres) const { return bottom_ - metres / y1_ * (bottom_ - top_); }
    platform::Point At(double x, double y) const { return {Pixel(X(x)), Pixel(Y(y))}; }
    double left() const { return left_; }
    double right() const { return right_; }
    double top() const { return top_; }
    double bottom() const { return bottom_; }

private:
    double left_, right_ = 0, top_, bottom_;
    double x0_, x1_, y1_;
};

// Draws panels on one device at one scale, the factor from nominal sizes to pixels. It keeps only
// a reference to the device, which must outlive it.
class MapDrawing {
public:
    MapDrawing(platform::Device& device, double scale) : device_(device), scale_(scale) {}

    void Panel(const MapPanel& panel, double top, double bottom) const
    {
        const MapGrid& grid = panel.grid;
        // Without two columns and two rows there is no cell to fill, and PanelArea divides by the
        // top height.
        if (grid.x.size() < 2 || grid.y.size() < 2 || !(grid.y.back() > 0))
            return;
        const PanelArea area(grid, scale_, top, bottom);
        // The scale comes from this panel's grid alone, so one colour can stand for different
        // numbers in the E and B panels.
        const LogScale scale = ScaleOf(grid);
        Cells(grid, area, scale);
        Isolines(panel, area, scale);
        GroundAndHeight(panel, area);
        Wires(panel, area);
        Axes(grid, area);
        ColourScale(panel, area, scale, top);
    }

private:
    void Cells(const MapGrid& grid, const PanelArea& area, const LogScale& scale) const
    {
        FillCells(device_, grid, [&](double x, double y) { return area.At(x, y); },
                  [&](double value) { return ScaleColour(scale, value); }, scale);
    }

    void Isolines(const MapPanel& panel, const PanelArea& area, const LogScale& scale) const
    {
        DrawIsolines(device_, panel.grid, panel.limits, scale, scale_, [&](double x, double y) { return area.At(x, y); });
    }

    void GroundAndHeight(const MapPanel& panel, const PanelArea& area) const
    {
        const MapGrid& grid = panel.grid;
        {
            // The inner block puts the solid pen back before the dashed one is selected.
            platform::PenScope pen(device_, {platform::SolidPen, Pixel(2 * scale_), chart_style::Black});
            device_.Line(area.At(grid.x.front(), 0), area.At(grid.x.back(), 0));
        }
        platform::PenScope pen(device_, {platform::DashPen, 1, chart_style::Black});
        for (const double height : panel.heights)
            device_.Line(area.At(grid.x.front(), height), area.At(grid.x.back(), height));
    }

    void Wires(const MapPanel& panel, const PanelArea& area) const
    {
        platform::PenScope pen(device_, {platform::SolidPen, 1, chart_style::Black});
        platform::BrushScope brush(device_, {chart_style::Black});
        // Wires are marked by squares of a fixed nominal size, whatever their radius.
        const double half = WireSize * scale_ / 2;
        for (const Position& wire : panel.wires) {
            const double x = area.X(wire.x), y = area.Y(wire.y);
            device_.Rectangle({Pixel(x - half), Pixel(y - half), Pixel(x + half), Pixel(y + half)});
        }
    }

    // Metres along the ground below the area and up its left side, at round steps.
    void Axes(const MapGrid& grid, const PanelArea& area) const
    {
        platform::FontScope font(device_, Font());
        platform::TextColourScope colour(device_, chart_style::Black);
        const double across = RoundStep(grid.x.back() - grid.x.front(), 8);
        // Starts at the first multiple of the step inside the grid: from -75 to 75 m the step is
        // 20, ceil(-3.75) is -3, and the numbers run from -60 to 60.
        for (double x = std::ceil(grid.x.front() / across) * across; x <= grid.x.back(); x += across)
            device_.Text({Pixel(area.X(x) - 8 * scale_), Pixel(area.bottom() + 3 * scale_)}, engine::Format("%g", x));
        const double up = RoundStep(grid.y.back(), 5);
        for (double y = 0; y <= grid.y.back(); y += up)
            device_.Text({Pixel(2 * scale_), Pixel(area.Y(y) - FontHeight * scale_ / 2)}, engine::Format("%g m", y));
    }

    // The bar of colours from the scale's low end at the bottom to its high end at the top, its decades
    // beside it; the field and its unit above the plot area.
    void ColourScale(const MapPanel& panel, const PanelArea& area, const LogScale& scale, double top) const
    {
        const double left = area.right() + 8 * scale_, right = left + ScaleBarWidth * scale_;
        const double decades = std::log10(scale.high / scale.low);
        {
            platform::PenScope pen(device_, {platform::NoPen, 0, 0});
            for (int band = 0; band < ScaleBands; ++band) {
                // A band takes the colour at its middle, as BandedScale does, so the bar's colours
                // are those of the bands on the cross-section map.
                const double t = (band + 0.5) / ScaleBands;
                // One band's top is computed just as the next one's bottom, so both round to the
                // same pixel row.
                const double bandTop = area.bottom() - (band + 1) * (area.bottom() - area.top()) / ScaleBands;
                const double bandBottom = area.bottom() - band * (area.bottom() - area.top()) / ScaleBands;
                platform::BrushScope brush(device_, {ScaleColour(scale, scale.low * std::pow(10.0, t * decades))});
                device_.Rectangle({Pixel(left), Pixel(bandTop), Pixel(right), Pixel(bandBottom)});
            }
        }
        platform::FontScope font(device_, Font());
        platform::TextColourScope colour(device_, chart_style::Black);
        // ScaleOf's ends are whole powers of ten; rounding keeps the top number when the logarithm
        // comes out just under a whole number.
        for (int d = 0; d <= static_cast<int>(std::lround(decades)); ++d) {
            const double y = area.bottom() - d / decades * (area.bottom() - area.top());
            device_.Text({Pixel(right + 3 * scale_), Pixel(y - FontHeight * scale_ / 2)},
                         engine::Format("%g", scale.low * std::pow(10.0, d)));
        }
        device_.Text({Pixel(area.left()), Pixel(top + 2 * scale_)},
                     std::string(panel.title).append(" [").append(panel.unit).append("]"));
    }

    platform::Font Font() const { return {Pixel(FontHeight * scale_), 0, 400, "Arial"}; }

    platform::Device& device_;
    double scale_;
};

}  // namespace

// Zero, negative and non-finite values are passed over, so a point on a wire's axis does not
// stretch the scale. With none left, the default scale is returned.
LogScale ScaleOf(const MapGrid& grid)
{
    double largest = 0.0, smallest = std::numeric_limits<double>::infinity();
    for (const double v : grid.values) {
        if (std::isfinite(v) && v > 0) {
            largest = std::max(largest, v);
            smallest = std::min(smallest, v);
        }
    }
    if (!(largest > 0))
        return {};
    const double high = std::ceil(std::log10(largest));
    // The low end is the decade of the smallest value, but no lower than ScaleDecades under the
    // decade of the largest. Values from 0.03 to 7.2 give max(-2, -4) = -2 and a scale from 0.01
    // to 10.
    const double low = std::max(std::floor(std::log10(smallest)), std::floor(std::log10(largest)) - ScaleDecades);
    // At least one decade is kept, or equal ends would make ScaleColour divide by zero: a grid
    // holding only 1 gets 1 to 10.
    return {std::pow(10.0, low), std::pow(10.0, std::max(high, low + 1))};
}

// Places the value by its logarithm along the ramp and blends the two nearest colours. On a scale
// from 0.01 to 10, value 1 lies at 2/3, ramp position 2.67, and mixes a third of green with two
// thirds of yellow into (180, 210, 20).
platform::Colour ScaleColour(const LogScale& scale, double value)
{
    const double t = std::clamp(std::log10(value / scale.low) / std::log10(scale.high / scale.low), 0.0, 1.0);
    // Zero gives minus infinity and is clamped to the bottom; a negative value gives NaN, which
    // clamp lets through, and is sent there here.
    const double at = std::isnan(t) ? 0.0 : t * (Ramp.size() - 1);
    // The top of the scale has no colour after it, so it uses the last pair with f = 1.
    const auto lower = std::min(static_cast<std::size_t>(at), Ramp.size() - 2);
    const double f = at - static_cast<double>(lower);
    auto mix = [&](int shift) {
        return static_cast<int>(std::lround(Channel(Ramp[lower], shift) * (1 - f) + Channel(Ramp[lower + 1], shift) * f));
    };
    return platform::Rgb(mix(0), mix(8), mix(16));
}

BandedScale::BandedScale(const LogScale& scale)
{
    const double decades = std::log10(scale.high / scale.low);
    for (int band = 0; band < ScaleBands; ++band) {
        colours_[static_cast<std::size_t>(band)] =
            ScaleColour(scale, scale.low * std::pow(10.0, (band + 0.5) / ScaleBands * decades));
        // The bounds between bands are stored in increasing order, which the binary search in
        // Colour relies on.
        if (band > 0)
            inner_[static_cast<std::size_t>(band - 1)] = scale.low * std::pow(10.0, static_cast<double>(band) / ScaleBands * decades);
    }
}

platform::Colour BandedScale::Colour(double value) const
{
    // NaN compares false with every bound and would otherwise land in the top band.
    if (std::isnan(value))
        return colours_.front();
    // Counts the bounds not above the value: one equal to a bound belongs to the band above it,
    // and values off either end get the end bands.
    const auto band = std::upper_bound(inner_.begin(), inner_.end(), value) - inner_.begin();
    return colours_[static_cast<std::size_t>(band)];
}

std::vector<double> MapLevels(const LogScale& scale, const std::vector<double>& limits)
{
    std::vector<double> levels = limits;
    // Takes only decades strictly inside the scale; the tolerance stops repeated multiplication
    // from letting in the top one just under its value. With 0.01 to 10 and limits 1 and 10 the
    // levels are 1, 10 and 0.1.
    for (double decade = scale.low * 10; decade < scale.high * (1 - 1e-9); decade *= 10) {
        if (std::find(limits.begin(), limits.end(), decade) == limits.end())
            levels.push_back(decade);
    }
    return levels;
}

void DrawFieldMap(platform::Device& device, const std::vector<MapPanel>& panels, int width, int height)
{
    platform::MappingScope textMode(device, platform::MappingMode::Text);
    {
        platform::PenScope pen(device, {platform::NoPen, 0, 0});
        platform::BrushScope brush(device, {White});
        device.Rectangle({0, 0, width, height});
    }
    // Checked after the background, so an empty list still clears the area.
    if (panels.empty() || width <= 0)
        return;
    // Sizes follow the width alone; the height is only shared out equally, two panels in 600
    // pixels getting 0 to 300 and 300 to 600.
    const MapDrawing drawing(device, width / NominalWidth);
    const double panelHeight = static_cast<double>(height) / static_cast<double>(panels.size());
    for (std::size_t i = 0; i < panels.size(); ++i)
        drawing.Panel(panels[i], panelHeight * static_cast<double>(i), panelHeight * static_cast<double>(i + 1));
}

std::vector<MapPanel> MapPanels(const FieldMap& map, const Line& line, const LineWires& wires)
{
    std::vector<Position> positions;
    for (int i = 1; i <= wires.system.size(); ++i)
        positions.push_back({wires.system(i).x, wires.system(i).y});
    const std::vector<double> heights = CalculationHeightEnds(line);
    std::vector<MapPanel> panels = {{map.E, line.limits, "kV/m", "|E|", heights, positions}};
    // Without currents ComputeFieldMap leaves B empty, and the E panel then takes the whole
    // height.
    if (!map.B.values.empty())
        panels.push_back({map.B, line.magneticLimits, "µT", "|B|", heights, positions});
    return panels;
}

void DrawMapOnCrossSection(platform::Device& device, const MapGrid& grid, const LogScale& colours,
                           const std::vector<double>& limits, const CrossSectionScale& scale)
{
    // A map without values, as CrossSectionFieldMap returns for B without currents, draws nothing
    // and leaves what is already on the device.
    if (grid.x.size() < 2 || grid.y.size() < 2 || grid.values.size() != grid.x.size() * grid.y.size())
        return;
    const auto at = [&](double x, double y) {
        const CrossSectionScale::Pixel pixel = scale.ToPixels({x, y});
        return platform::Point{Pixel(pixel.x), Pixel(pixel.y)};
    };
    // The bands are worked out once per drawing, so colouring a cell takes a search instead of
    // logarithms.
    const BandedScale bands(colours);
    FillCells(device, grid, at, [&](double value) { return bands.Colour(value); }, colours);
    DrawIsolines(device, grid, limits, colours, 1.0, at);
}

}  // namespace line
