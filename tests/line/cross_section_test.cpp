#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "line/cross_section_drawing.h"
#include "line/cross_section_scale.h"
#include "line/cross_section_wires.h"
#include "line/line_check.h"
#include "recording_device.h"

namespace line {
namespace {

using testing_support::DrawCall;
using testing_support::RecordingDevice;

// One circuit of wires 0.5 m in radius at a height of 20 m, 10 m apart: the wires reach from −10.5 m to
// 10.5 m across and up to 20.5 m. On 400 × 243 pixels the room inside the margins is 344 × 205 pixels, so
// the height sets the scale: 205 / 20.5 = 10 pixels a metre. The axis falls at 40 + 344 / 2 = 212, the
// ground at 243 − 22 = 221: phase A (−10, 20) is drawn at (112, 21), B at (212, 21), C at (312, 21).
Line WorkedLine()
{
    Line line;
    line.circuits.push_back({"", 400, 0.5, 1, 0.0, {{{-10.0, 20.0}, {0.0, 20.0}, {10.0, 20.0}}}});
    return line;
}
constexpr int WorkedWidth = 400;
constexpr int WorkedHeight = 243;

// The worked line with a second circuit of bundles of two (0.3 m wires 1 m apart), its phase A centred at
// (−8.3, 20), its wires drawn at (124, 21) and (134, 21), 3 pixels in radius; and an earth wire at (1.2, 20)
// beside phase B, drawn at (224, 21), 5 pixels in radius, 2 pixels clear of B. The extent is unchanged.
Line CrowdedLine()
{
    Line line = WorkedLine();
    line.circuits.push_back({"", 110, 0.3, 2, 1.0, {{{-8.3, 20.0}, {5.0, 15.0}, {8.0, 15.0}}}});
    line.earthWires.push_back({{1.2, 20.0}, 0.5});
    return line;
}

TEST(CrossSectionScale, FitsTheLineAsWorkedByHand)
{
    struct Case {
        const char* what;
        Line line;
        int width;
        int height;
        double pixelsPerMetre;
        Position wire;
        CrossSectionScale::Pixel pixel;
    };
    Line lopsided;  // wires 0 … 8.5 m across, 5.5 m high: on 146 px the 90 px inside the margins set 10 px/m
    lopsided.circuits.push_back({"", 110, 0.5, 1, 0.0, {{{0.0, 5.0}, {4.0, 5.0}, {8.0, 5.0}}}});
    Line highCalculation = WorkedLine();  // computed at 41 m, above the wires: 205 / 41 = 5 px/m
    highCalculation.height = 41.0;
    const std::vector<Case> cases = {
        {"height sets the scale", WorkedLine(), WorkedWidth, WorkedHeight, 10.0, {-10.0, 20.0}, {112.0, 21.0}},
        // The extent −0.5 … 8.5 m is centred: its middle, 4 m, falls at 40 + 45 = 85, the axis at 45.
        {"width sets the scale", lopsided, 146, 500, 10.0, {8.0, 5.0}, {125.0, 428.0}},
        {"calculation height above the wires", highCalculation, WorkedWidth, WorkedHeight, 5.0, {10.0, 20.0},
         {262.0, 121.0}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(CheckLine(c.line).empty()) << c.what;
        const CrossSectionScale scale(c.line, c.width, c.height);
        EXPECT_DOUBLE_EQ(scale.PixelsPerMetre(), c.pixelsPerMetre) << c.what;
        EXPECT_EQ(scale.Width(), c.width) << c.what;
        EXPECT_EQ(scale.Height(), c.height) << c.what;
        const CrossSectionScale::Pixel pixel = scale.ToPixels(c.wire);
        EXPECT_DOUBLE_EQ(pixel.x, c.pixel.x) << c.what;
        EXPECT_DOUBLE_EQ(pixel.y, c.pixel.y) << c.what;
        EXPECT_DOUBLE_EQ(scale.ToPixels({0.0, 0.0}).y, c.height - 22.0) << c.what;  // the ground
    }
}

TEST(CrossSectionScale, PixelsAndMetresConvertBothWays)
{
    const CrossSectionScale scale(CrowdedLine(), 517, 311);
    for (const Position& p : std::vector<Position>{{0.0, 0.0}, {-10.5, 20.5}, {3.14159, 1.8}, {1e3, -7.25}}) {
        const CrossSectionScale::Pixel pixel = scale.ToPixels(p);
        const Position back = scale.ToMetres(pixel.x, pixel.y);
        EXPECT_NEAR(back.x, p.x, 1e-12 * (1 + std::abs(p.x)));
        EXPECT_NEAR(back.y, p.y, 1e-12 * (1 + std::abs(p.y)));
    }
    const Position metres = scale.ToMetres(100.0, 50.0);
    EXPECT_NEAR(scale.ToPixels(metres).x, 100.0, 1e-9);
    EXPECT_NEAR(scale.ToPixels(metres).y, 50.0, 1e-9);
}

// On a chart's columns: the worked line above a chart whose plot area spans columns 10 … 390 for x from
// −20 to 20 m, 380 / 40 = 9.5 pixels a metre, x = 0 on column 200. Across, the chart's rule:
// 200 + trunc(x × 9.5), toward zero either side of the axis. Down, the drawing's own scale: on 243 pixels
// 205 / 20.5 = 10 pixels a metre, on 120 pixels (120 − 38) / 20.5 = 4, the ground 22 pixels above the
// bottom; a wire's radius is drawn at the smaller of the two scales.
TEST(CrossSectionScale, OnAChartsColumnsTakesItsScaleAcrossAndKeepsItsOwnDown)
{
    ChartGeometry chart;
    chart.plot = {10, 10, 390, 200};
    chart.origin = {200, 105};
    chart.xScale = 9.5;
    chart.yScale = -19;
    struct Case {
        const char* what;
        int height;
        Position wire;
        CrossSectionScale::Pixel pixel;
        double pixelsPerMetreDown;
        double pixelsPerMetre;
    };
    const Case cases[] = {
        {"phase A", WorkedHeight, {-10.0, 20.0}, {105.0, 21.0}, 10.0, 9.5},
        {"right of the axis, truncated toward it", WorkedHeight, {3.3, 0.0}, {231.0, 221.0}, 10.0, 9.5},
        {"left of the axis, truncated toward it", WorkedHeight, {-3.3, 5.0}, {169.0, 171.0}, 10.0, 9.5},
        {"a low area, the scale down smaller", 120, {10.0, 20.0}, {295.0, 18.0}, 4.0, 4.0},
    };
    for (const Case& c : cases) {
        const CrossSectionScale scale(WorkedLine(), WorkedWidth, c.height, chart);
        const CrossSectionScale::Pixel pixel = scale.ToPixels(c.wire);
        EXPECT_DOUBLE_EQ(pixel.x, c.pixel.x) << c.what;
        EXPECT_DOUBLE_EQ(pixel.y, c.pixel.y) << c.what;
        EXPECT_DOUBLE_EQ(scale.PixelsPerMetreAcross(), 9.5) << c.what;
        EXPECT_DOUBLE_EQ(scale.PixelsPerMetreDown(), c.pixelsPerMetreDown) << c.what;
        EXPECT_DOUBLE_EQ(scale.PixelsPerMetre(), c.pixelsPerMetre) << c.what;
        EXPECT_EQ(scale.LeftColumn(), 10.0) << c.what;
        EXPECT_EQ(scale.RightColumn(), 390.0) << c.what;
        const Position back = scale.ToMetres(pixel.x, pixel.y);
        EXPECT_DOUBLE_EQ(back.x, (c.pixel.x - 200) / 9.5) << c.what;
        EXPECT_NEAR(back.y, c.wire.y, 1e-12) << c.what;
    }
}

// A wire on a chart's columns is picked where it is drawn, by pixels: phase B of the worked line at (0, 20)
// stands on column 200, row 21. At 9.5 pixels a metre across its 0.5 m radius is drawn 4.75 pixels wide;
// on a chart 95 times wider, 0.1 pixels a metre, phase A (−10 m) and C (10 m) stand a pixel
// either side of it, and the three are drawn at the least radius, 3 pixels: a press still picks the nearest.
TEST(CrossSectionScale, OnAChartsColumnsTheWiresArePickedWhereTheyAreDrawn)
{
    const WirePick a{WirePick::Kind::Phase, 0, 0};
    const WirePick b{WirePick::Kind::Phase, 0, 1};
    const WirePick c{WirePick::Kind::Phase, 0, 2};
    struct Case {
        const char* what;
        double xScale;
        double x;
        double y;
        std::optional<WirePick> expected;
    };
    const Case cases[] = {
        {"within the drawn radius", 9.5, 197, 21, b},
        {"4 pixels beyond the drawn edge", 9.5, 200, 29.75, b},
        {"beyond the reach", 9.5, 200, 30, std::nullopt},
        {"a wide range: on the wire's column", 0.1, 200, 21, b},
        {"a wide range: the column of A", 0.1, 199, 21, a},
        {"a wide range: the column of C", 0.1, 201, 21, c},
        {"a wide range: 4 pixels beyond the least radius", 0.1, 200, 28, b},
        {"a wide range: beyond it", 0.1, 200, 29, std::nullopt},
    };
    for (const Case& k : cases) {
        ChartGeometry chart;
        chart.plot = {10, 10, 390, 200};
        chart.origin = {200, 105};
        chart.xScale = k.xScale;
        const CrossSectionScale scale(WorkedLine(), WorkedWidth, WorkedHeight, chart);
        EXPECT_EQ(WireAt(WorkedLine(), scale, k.x, k.y), k.expected) << k.what;
        RecordingDevice device;
        DrawCrossSection(device, WorkedLine(), scale, b);
        EXPECT_TRUE(device.SelectionsRestoredStepByStep()) << k.what;
    }
}

// A chart without a scale across (an empty or not-a-number range) still gives the drawing a positive one.
TEST(CrossSectionScale, AChartWithoutAScaleAcrossStillGivesOne)
{
    for (const double xScale : {0.0, -3.0, std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity()}) {
        ChartGeometry chart;
        chart.plot = {10, 10, 390, 200};
        chart.origin = {10, 105};
        chart.xScale = xScale;
        const CrossSectionScale scale(WorkedLine(), WorkedWidth, WorkedHeight, chart);
        EXPECT_GT(scale.PixelsPerMetreAcross(), 0.0) << xScale;
        EXPECT_TRUE(std::isfinite(scale.PixelsPerMetreAcross())) << xScale;
        EXPECT_TRUE(std::isfinite(scale.ToPixels({10.0, 20.0}).x)) << xScale;
    }
}

// An area smaller than its margins, and a line wider than the range of doubles, still give a usable
// scale: finite, positive, every wire at a finite pixel. The check refuses such a line (its wires lie more
// than 10 km from the axis); the scale does not rely on it.
TEST(CrossSectionScale, DegenerateAreasAndExtentsKeepAScale)
{
    Line huge = WorkedLine();
    huge.circuits[0].positions[0].x = -1.5e308;
    huge.circuits[0].positions[2].x = 1.5e308;
    EXPECT_FALSE(CheckLine(huge).empty());
    struct Case {
        const Line line;
        int width;
        int height;
    };
    for (const Case& c : {Case{WorkedLine(), 10, 10}, Case{WorkedLine(), -5, 0}, Case{huge, 400, 300}}) {
        const CrossSectionScale scale(c.line, c.width, c.height);
        EXPECT_GT(scale.PixelsPerMetre(), 0.0);
        EXPECT_TRUE(std::isfinite(scale.PixelsPerMetre()));
        EXPECT_GE(scale.Width(), 0);
        EXPECT_GE(scale.Height(), 0);
        for (const Position& p : c.line.circuits[0].positions) {
            EXPECT_TRUE(std::isfinite(scale.ToPixels(p).x));
            EXPECT_TRUE(std::isfinite(scale.ToPixels(p).y));
        }
        RecordingDevice device;
        DrawCrossSection(device, c.line, scale, WirePick{});
        EXPECT_TRUE(device.SelectionsRestoredStepByStep());
    }
}

TEST(WireAt, PicksTheWireDrawnNearest)
{
    const Line line = CrowdedLine();
    ASSERT_TRUE(CheckLine(line).empty());
    const CrossSectionScale scale(line, WorkedWidth, WorkedHeight);
    ASSERT_DOUBLE_EQ(scale.PixelsPerMetre(), 10.0);
    const WirePick a0{WirePick::Kind::Phase, 0, 0};
    const WirePick b0{WirePick::Kind::Phase, 0, 1};
    const WirePick a1{WirePick::Kind::Phase, 1, 0};
    const WirePick earth{WirePick::Kind::EarthWire, 0, 0};
    struct Case {
        const char* what;
        double x;
        double y;
        std::optional<WirePick> expected;
    };
    const std::vector<Case> cases = {
        {"on a wire's centre", 112, 21, a0},
        {"inside a wire, off its centre", 115, 18, a0},
        {"4 px beyond a wire's edge", 112, 30, a0},
        {"5 px beyond it", 112, 31, std::nullopt},
        {"diagonally out of reach", 119, 28, std::nullopt},  // 9.9 px from the centre
        {"nearer A of circuit 1 (1 px from A, 3 from its bundle)", 118, 21, a0},
        {"nearer circuit 1's bundle (3 px from A, 1 from it)", 120, 21, a1},
        {"on the far wire of a bundle", 134, 21, a1},
        {"4 px beyond a small bundle wire", 134, 28, a1},
        {"between B and the earth wire, nearer the earth wire's edge", 219, 21, b0},
        {"on the earth wire", 224, 21, earth},
        {"beyond the earth wire", 232, 21, earth},
        {"open sky", 212, 100, std::nullopt},
        {"far off the area", -1e300, std::numeric_limits<double>::quiet_NaN(), std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WireAt(line, scale, c.x, c.y), c.expected) << c.what;
}

// A wire far thinner than a pixel is still drawn, and picked, over MinWireRadius pixels.
TEST(WireAt, AThinWireIsPickedByItsDrawnRadius)
{
    Line line = WorkedLine();
    line.circuits[0].radius = 0.01;
    const CrossSectionScale scale(line, WorkedWidth, WorkedHeight);
    ASSERT_NEAR(scale.PixelsPerMetre(), 205 / 20.01, 1e-12);  // the extent is now 20.01 m high
    const double bx = 212;
    const double by = 221 - 20 * scale.PixelsPerMetre();
    EXPECT_EQ(WireAt(line, scale, bx + 7, std::round(by)), (WirePick{WirePick::Kind::Phase, 0, 1}));
    EXPECT_EQ(WireAt(line, scale, bx + 8, std::round(by)), std::nullopt);
}

TEST(PositionOf, ReadsAndChangesThePickedWire)
{
    Line line = CrowdedLine();
    PositionOf(line, {WirePick::Kind::Phase, 1, 2}) = {9.0, 16.0};
    PositionOf(line, {WirePick::Kind::EarthWire, 0, 0}).y = 30.0;
    EXPECT_EQ(line.circuits[1].positions[2], (Position{9.0, 16.0}));
    EXPECT_EQ(line.earthWires[0].position, (Position{1.2, 30.0}));
    const Line& constant = line;
    EXPECT_EQ(PositionOf(constant, {WirePick::Kind::Phase, 0, 0}), (Position{-10.0, 20.0}));
    EXPECT_THROW(PositionOf(line, {WirePick::Kind::EarthWire, 1, 0}), std::out_of_range);
}

// Whether the rectangles drawn in `colour` cover the pixel.
bool Covered(const RecordingDevice& device, platform::Colour colour, int x, int y)
{
    for (const DrawCall& call : device.Calls(DrawCall::Kind::Rectangle))
        if (call.brush.colour == colour && call.pen.style == platform::NoPen && call.rect.left <= x &&
            x < call.rect.right && call.rect.top <= y && y < call.rect.bottom)
            return true;
    return false;
}

TEST(DrawCrossSection, DrawsEveryWireAsACircleInItsCircuitsColour)
{
    const Line line = CrowdedLine();
    RecordingDevice device;
    DrawCrossSection(device, line, CrossSectionScale(line, WorkedWidth, WorkedHeight), std::nullopt);
    EXPECT_TRUE(device.SelectionsRestoredStepByStep());

    const platform::Colour first = CircuitColour(0);
    const platform::Colour second = CircuitColour(1);
    const platform::Colour black = platform::Rgb(0, 0, 0);
    EXPECT_NE(first, second);
    // Circuit 0's A at (112, 21), 5 px in radius: its centre, its edges, not beyond them.
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{112, 21}, {107, 21}, {117, 21}, {112, 16}, {112, 26},
                                                              {115, 25}})
        EXPECT_TRUE(Covered(device, first, x, y)) << x << ", " << y;
    for (const auto& [x, y] : std::vector<std::pair<int, int>>{{106, 21}, {118, 21}, {112, 15}, {112, 27}, {116, 25}})
        EXPECT_FALSE(Covered(device, first, x, y)) << x << ", " << y;
    // Both wires of circuit 1's bundle at A, 3 px in radius, and the gap between them.
    for (const int x : {121, 124, 127, 131, 134, 137})
        EXPECT_TRUE(Covered(device, second, x, 21)) << x;
    EXPECT_FALSE(Covered(device, second, 129, 21));
    EXPECT_FALSE(Covered(device, second, 124, 25));
    // The earth wire in black at (224, 21).
    EXPECT_TRUE(Covered(device, black, 224, 21));
    EXPECT_TRUE(Covered(device, black, 229, 21));
    EXPECT_FALSE(Covered(device, first, 224, 21));
}

TEST(DrawCrossSection, DrawsTheBackgroundGroundAndCalculationHeight)
{
    Line line = WorkedLine();
    line.height = 1.8;
    RecordingDevice device;
    DrawCrossSection(device, line, CrossSectionScale(line, WorkedWidth, WorkedHeight), std::nullopt);

    ASSERT_FALSE(device.calls().empty());
    const DrawCall& background = device.calls().front();
    EXPECT_EQ(background.kind, DrawCall::Kind::Rectangle);
    EXPECT_EQ(background.rect, (platform::Rect{0, 0, WorkedWidth, WorkedHeight}));
    EXPECT_EQ(background.brush.colour, platform::Rgb(255, 255, 255));

    // The ground along row 221 to the right edge; the calculation height dashed along row 221 − 18 = 203
    // across the room inside the margins (40 … 384), its label above its left end.
    bool ground = false;
    bool dashed = false;
    for (const DrawCall& call : device.Calls(DrawCall::Kind::Line)) {
        const platform::Point from = call.points[0];
        const platform::Point to = call.points[1];
        ground = ground || (from.y == 221 && to.y == 221 && to.x == WorkedWidth && from.x < 40);
        dashed = dashed || (call.pen.style == platform::DashPen && from == platform::Point{40, 203} &&
                            to == platform::Point{384, 203});
    }
    EXPECT_TRUE(ground);
    EXPECT_TRUE(dashed);
    if (const DrawCall* label = device.FindText("h = 1.8 m")) {
        EXPECT_EQ(label->points[0].x, 42);
        EXPECT_LE(label->points[0].y + label->font.height, 203);
        EXPECT_EQ(label->font.face, "Arial");
    }
}

// A span of calculation heights is drawn by its lowest and highest, 0.3 m and 2 m dashed along rows 221 − 3
// and 221 − 20, the span's label above the highest.
TEST(DrawCrossSection, DrawsASpanOfHeightsByItsEnds)
{
    Line line = WorkedLine();
    line.heights = {0.3, 2.0};
    RecordingDevice device;
    DrawCrossSection(device, line, CrossSectionScale(line, WorkedWidth, WorkedHeight), std::nullopt);
    std::vector<int> dashedRows;
    for (const DrawCall& call : device.Calls(DrawCall::Kind::Line))
        if (call.pen.style == platform::DashPen && call.points[0].x == 40 && call.points[1].x == 384 &&
            call.points[0].y == call.points[1].y)
            dashedRows.push_back(call.points[0].y);
    EXPECT_EQ(dashedRows, (std::vector<int>{218, 201}));
    const DrawCall* label = device.FindText("h = 0.3 … 2 m");
    ASSERT_NE(label, nullptr);
    EXPECT_LE(label->points[0].y + label->font.height, 201);
    for (const DrawCall& call : device.Calls(DrawCall::Kind::Text))
        EXPECT_NE(call.text, "h = 1.8 m") << "the line's height, which the span stands instead of";
}

// The numbers along the ground and up the ruler stand where their metres fall: a number v under the
// ground is centred (at 5 px a character) on 212 + 10·v; one on the ruler is centred on the row 221 − 10·v.
TEST(DrawCrossSection, NumbersStandWhereTheirMetresFall)
{
    const Line line = WorkedLine();
    RecordingDevice device;
    DrawCrossSection(device, line, CrossSectionScale(line, WorkedWidth, WorkedHeight), std::nullopt);
    int along = 0;
    int up = 0;
    for (const DrawCall& call : device.Calls(DrawCall::Kind::Text)) {
        char* end = nullptr;
        const double value = std::strtod(call.text.c_str(), &end);
        if (end == call.text.c_str() || *end != '\0')
            continue;
        const platform::Point at = call.points[0];
        if (at.y > 221) {
            ++along;
            EXPECT_NEAR(at.x + 2.5 * call.text.size(), 212 + 10 * value, 1.0) << call.text;
            EXPECT_GE(at.x, 0);
            EXPECT_LE(at.x + 5 * static_cast<int>(call.text.size()), WorkedWidth);
        } else {
            ++up;
            EXPECT_NEAR(at.y + call.font.height / 2.0, 221 - 10 * value, 1.0) << call.text;
            EXPECT_LT(at.x, 40) << call.text;
            EXPECT_GT(value, 0) << "the ground's 0 is numbered once, along it";
        }
    }
    EXPECT_GE(along, 5);
    EXPECT_GE(up, 3);
}

// A phase letter stands to the right of its bundle, clear of the selection ring (3 px off the bundle's
// edge, 2 px wide), unless there it would cover another wire: then to the left.
TEST(DrawCrossSection, PutsEachPhaseLetterBesideItsBundle)
{
    const Line line = CrowdedLine();
    RecordingDevice device;
    DrawCrossSection(device, line, CrossSectionScale(line, WorkedWidth, WorkedHeight), std::nullopt);
    struct Letter {
        const char* what;
        std::string text;
        platform::Colour colour;
        bool toTheRight;
        double bundleLeft;  // the bundle's drawn edges
        double bundleRight;
        double centreY;
    };
    const std::vector<Letter> letters = {
        {"circuit 1's A, its bundle's wires at 124 and 134 px", "A", CircuitColour(1), true, 121, 137, 21},
        {"circuit 0's C", "C", CircuitColour(0), true, 307, 317, 21},
        // Circuit 1's C (8, 15) has its wires at 7.5 and 8.5 m: 287 and 297 px.
        {"circuit 1's C", "C", CircuitColour(1), true, 284, 300, 71},
        {"circuit 0's A, circuit 1's bundle to its right", "A", CircuitColour(0), false, 107, 117, 21},
        {"circuit 0's B, the earth wire to its right", "B", CircuitColour(0), false, 207, 217, 21},
    };
    const std::vector<DrawCall> texts = device.Calls(DrawCall::Kind::Text);
    for (const Letter& letter : letters) {
        const auto found = std::find_if(texts.begin(), texts.end(), [&](const DrawCall& call) {
            return call.text == letter.text && call.textColour == letter.colour;
        });
        ASSERT_NE(found, texts.end()) << letter.what;
        const platform::Point at = found->points[0];
        if (letter.toTheRight) {
            EXPECT_GT(at.x, letter.bundleRight + 5) << letter.what;
            EXPECT_LE(at.x, letter.bundleRight + 10) << letter.what;
        } else {
            const double letterWidth = 9;  // a bold capital 12 px high, about
            EXPECT_LT(at.x + letterWidth, letter.bundleLeft - 5) << letter.what;
            EXPECT_GE(at.x + letterWidth, letter.bundleLeft - 10) << letter.what;
        }
        EXPECT_NEAR(at.y + found->font.height / 2.0, letter.centreY, 1.0) << letter.what;
    }
}

// The ring around a selection: every point clear of the bundle's wires and close round them, centred on
// the bundle's centre; none without a selection or for a wire the line does not have.
TEST(DrawCrossSection, RingsTheSelectedWire)
{
    const Line line = CrowdedLine();
    const CrossSectionScale scale(line, WorkedWidth, WorkedHeight);
    struct Case {
        const char* what;
        WirePick selected;
        double x;
        double y;
        double reach;  // of the drawn wires from the centre
    };
    const std::vector<Case> cases = {
        {"phase B", {WirePick::Kind::Phase, 0, 1}, 212, 21, 5},
        {"a bundle, its wires at ±5 px of 3 px radius", {WirePick::Kind::Phase, 1, 0}, 129, 21, 8},
        {"the earth wire", {WirePick::Kind::EarthWire, 0, 0}, 224, 21, 5},
    };
    const auto rings = [](const RecordingDevice& device) {
        std::vector<DrawCall> found;
        for (const DrawCall& call : device.Calls(DrawCall::Kind::Polyline))
            if (call.pen.width >= 2 && call.points.size() > 8)
                found.push_back(call);
        return found;
    };
    for (const Case& c : cases) {
        RecordingDevice device;
        DrawCrossSection(device, line, scale, c.selected);
        EXPECT_TRUE(device.SelectionsRestoredStepByStep()) << c.what;
        const std::vector<DrawCall> drawn = rings(device);
        ASSERT_EQ(drawn.size(), 1u) << c.what;
        double sumX = 0;
        double sumY = 0;
        for (const platform::Point& p : drawn[0].points) {
            const double distance = std::hypot(p.x - c.x, p.y - c.y);
            EXPECT_GT(distance, c.reach + 1) << c.what;
            EXPECT_LT(distance, c.reach + 8) << c.what;
            sumX += p.x;
            sumY += p.y;
        }
        EXPECT_EQ(drawn[0].points.front(), drawn[0].points.back()) << c.what << ": closed";
        const double count = static_cast<double>(drawn[0].points.size() - 1);
        EXPECT_NEAR((sumX - drawn[0].points.back().x) / count, c.x, 0.5) << c.what;
        EXPECT_NEAR((sumY - drawn[0].points.back().y) / count, c.y, 0.5) << c.what;
    }
    for (const std::optional<WirePick>& none :
         {std::optional<WirePick>(), std::optional<WirePick>({WirePick::Kind::EarthWire, 3, 0})}) {
        RecordingDevice device;
        DrawCrossSection(device, line, scale, none);
        EXPECT_TRUE(rings(device).empty());
    }
}

// A position near corona onset is ringed dashed, 1 pixel wide, beyond where a selection's ring would
// stand, so the two are told apart when both are there: the worked line's phase B at (212, 21), its wire
// 5 pixels in radius, the selection's ring 3 + 1 pixels off it, the corona's ring 3 + 2 + 3 off it.
TEST(DrawCrossSection, RingsAPositionNearCoronaDashedOutsideTheSelectionsRing)
{
    const Line line = WorkedLine();
    const CrossSectionScale scale(line, WorkedWidth, WorkedHeight);
    const WirePick phaseB{WirePick::Kind::Phase, 0, 1};
    for (const std::optional<WirePick>& selected : {std::optional<WirePick>(), std::optional<WirePick>(phaseB)}) {
        RecordingDevice device;
        DrawCrossSection(device, line, scale, selected, {.map = nullptr, .mapLimits = {}, .mapCaption = "", .nearCorona = {phaseB}});
        EXPECT_TRUE(device.SelectionsRestoredStepByStep());
        std::vector<DrawCall> dashed, solid;
        for (const DrawCall& call : device.Calls(DrawCall::Kind::Polyline))
            (call.pen.style == platform::DashPen ? dashed : solid).push_back(call);
        ASSERT_EQ(dashed.size(), 1u);
        EXPECT_EQ(solid.size(), selected ? 1u : 0u);
        for (const platform::Point& p : dashed[0].points)
            EXPECT_NEAR(std::hypot(p.x - 212, p.y - 21), 5 + 8, 1.0);
        EXPECT_EQ(dashed[0].points.front(), dashed[0].points.back()) << "closed";
        EXPECT_EQ(dashed[0].pen.colour, platform::Rgb(0, 0, 0));
    }
}

// A map of 3 × 3 points over the worked line's extent, its values 1 … 9.
MapGrid WorkedMap()
{
    MapGrid map;
    map.x = {-17.2, 0.0, 17.2};
    map.y = {0.0, 10.25, 20.5};
    map.values = {1, 2, 1, 2, 5, 2, 4, 9, 4};
    return map;
}

// A field map lies over the area inside the margins (40 … 384 across, from the top margin at 16 down to
// the ground at 221), under the axis, the ground and the wires; each wire is outlined in black a pixel
// wider than it is drawn before it is filled in its circuit's colour.
TEST(DrawCrossSection, LaysAFieldMapUnderTheWiresOverTheAreaInsideTheMargins)
{
    const Line line = WorkedLine();
    const CrossSectionScale scale(line, WorkedWidth, WorkedHeight);
    const MapGrid map = WorkedMap();
    RecordingDevice device;
    DrawCrossSection(device, line, scale, std::nullopt,
                     {.map = &map, .mapLimits = {3}, .mapCaption = "|E| [kV/m]", .nearCorona = {}});
    EXPECT_TRUE(device.SelectionsRestoredStepByStep());
    const std::vector<DrawCall>& calls = device.calls();
    const auto ground = std::find_if(calls.begin(), calls.end(), [](const DrawCall& call) {
        return call.kind == DrawCall::Kind::Line && call.pen.width == 2 && call.points[0].y == 221 && call.points[1].y == 221;
    });
    ASSERT_NE(ground, calls.end());
    platform::Rect covered{1000, 1000, -1000, -1000};
    for (auto call = calls.begin() + 1; call != ground; ++call) {
        if (call->kind != DrawCall::Kind::Rectangle)
            continue;
        covered = {std::min(covered.left, call->rect.left), std::min(covered.top, call->rect.top),
                   std::max(covered.right, call->rect.right), std::max(covered.bottom, call->rect.bottom)};
    }
    EXPECT_EQ(covered, (platform::Rect{40, 16, 384, 221})) << "the cells, before the ground is drawn";
    const auto isoline = std::find_if(calls.begin(), ground, [](const DrawCall& call) {
        return call.kind == DrawCall::Kind::Line && call.pen.width == 2 && call.pen.colour == platform::Rgb(0, 0, 0);
    });
    EXPECT_NE(isoline, ground) << "the limit's isoline, 2 pixels wide, under the ground";
    // Phase A's wire, 5 pixels in radius at (112, 21): its outline's widest row, then its own.
    const auto widest = [&](platform::Colour colour) {
        int width = 0;
        for (auto call = ground; call != calls.end(); ++call)
            if (call->kind == DrawCall::Kind::Rectangle && call->brush.colour == colour && call->rect.top <= 21 &&
                call->rect.bottom > 21 && call->rect.left > 100 && call->rect.right < 125)
                width = std::max(width, call->rect.right - call->rect.left);
        return width;
    };
    EXPECT_EQ(widest(platform::Rgb(0, 0, 0)), 13);
    EXPECT_EQ(widest(CircuitColour(0)), 11);
}

// Over a map its colour scale stands in a box 130 pixels wide, 4 inside the map's top right corner (the
// margins' 384 and 16: 250 … 380 across from 20 down), over everything else: the field with its unit, the
// bar of the scale's 64 bands from dark blue at the low end to red at the high end, and the decades of the
// map's values 1 … 9, 1 and 10, under the bar at its two ends.
TEST(DrawCrossSection, ShowsTheMapsColourScaleWithItsUnitAndDecades)
{
    const Line line = WorkedLine();
    const CrossSectionScale scale(line, WorkedWidth, WorkedHeight);
    const MapGrid map = WorkedMap();
    RecordingDevice device;
    DrawCrossSection(device, line, scale, std::nullopt,
                     {.map = &map, .mapLimits = {3}, .mapCaption = "|B| [µT]", .nearCorona = {}});
    const std::vector<DrawCall>& calls = device.calls();
    const auto box = std::find_if(calls.begin(), calls.end(), [](const DrawCall& call) {
        return call.kind == DrawCall::Kind::Rectangle && call.rect.left == 250 && call.rect.top == 20 &&
               call.rect.right == 380 && call.brush.colour == platform::Rgb(255, 255, 255);
    });
    ASSERT_NE(box, calls.end()) << "the scale's box";
    std::vector<DrawCall> bar, texts;
    for (auto call = box + 1; call != calls.end(); ++call)
        (call->kind == DrawCall::Kind::Rectangle ? bar : texts).push_back(*call);
    ASSERT_EQ(bar.size(), 64u) << "the bands, after the box and over everything drawn before it";
    for (const DrawCall& band : bar) {
        EXPECT_GE(band.rect.left, 250);
        EXPECT_LE(band.rect.right, 380);
        EXPECT_LT(band.rect.bottom, box->rect.bottom);
    }
    const auto red = [](platform::Colour c) { return static_cast<int>(c & 0xFF); };
    const auto blue = [](platform::Colour c) { return static_cast<int>(c >> 16 & 0xFF); };
    EXPECT_GT(blue(bar.front().brush.colour), red(bar.front().brush.colour)) << "the low end blue";
    EXPECT_GT(red(bar.back().brush.colour), blue(bar.back().brush.colour)) << "the high end red";
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].text, "|B| [µT]");
    EXPECT_EQ(texts[1].text, "1");
    EXPECT_EQ(texts[2].text, "10");
    EXPECT_LT(texts[1].points[0].x, 260) << "the low decade at the bar's left end";
    EXPECT_GT(texts[2].points[0].x, 360) << "the high decade at its right end";
    for (const DrawCall& text : texts) {
        EXPECT_GT(text.points[0].y, 20);
        EXPECT_LT(text.points[0].y, box->rect.bottom);
    }
}

TEST(DescribeCrossSection, ListsEveryWireInWords)
{
    Line line;
    line.circuits.push_back({"Linia 400 kV", 400, 0.014, 2, 0.4, {{{-10.5, 22.0}, {0.0, 26.0}, {10.5, 22.0}}}});
    line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{-0.0, 12.125}, {4.25, 1e-7}, {123456789.0, 15.0}}}});
    line.earthWires.push_back({{0.0, 34.0}, 0.008});
    line.earthWires.push_back({{-7.75, 30.5}, 0.008});
    EXPECT_EQ(DescribeCrossSection(line),
              "Tor 1 (Linia 400 kV): faza A x = -10.5 m, y = 22 m; faza B x = 0 m, y = 26 m; "
              "faza C x = 10.5 m, y = 22 m; "
              "Tor 2: faza A x = 0 m, y = 12.125 m; faza B x = 4.25 m, y = 1e-07 m; "
              "faza C x = 1.23457e+08 m, y = 15 m; "
              "Przewód odgromowy 1: x = 0 m, y = 34 m; Przewód odgromowy 2: x = -7.75 m, y = 30.5 m.");
}

// The selected wire as a reader hears it, with the same shortest numbers as the list of every wire.
TEST(DescribeCrossSection, SaysOneWireByItsCircuitAndPhaseOrAsAnEarthWire)
{
    Line line;
    line.circuits.push_back({"Linia 400 kV", 400, 0.014, 2, 0.4, {{{-10.5, 22.0}, {0.0, 26.0}, {10.5, 22.0}}}});
    line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{-0.0, 12.125}, {6.0, 24.0}, {9.0, 15.0}}}});
    line.earthWires.push_back({{0.0, 34.0}, 0.008});
    EXPECT_EQ(DescribeWire(line, {WirePick::Kind::Phase, 1, 1}), "Tor 2, faza B, x = 6 m, y = 24 m");
    EXPECT_EQ(DescribeWire(line, {WirePick::Kind::Phase, 1, 0}), "Tor 2, faza A, x = 0 m, y = 12.125 m");
    EXPECT_EQ(DescribeWire(line, {WirePick::Kind::EarthWire, 0, 0}), "Przewód odgromowy 1, x = 0 m, y = 34 m");
}

// Stepping through the wires of two circuits and an earth wire: A, B, C of each circuit, then the earth
// wire, round again at either end; a step from no wire, or from one the line no longer has, starts at an
// end.
TEST(NextWire, StepsThroughEveryWireInTheLinesOrderAndRoundAgain)
{
    Line line;
    line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{-4.0, 15.0}, {0.0, 15.0}, {4.0, 15.0}}}});
    line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{6.0, 15.0}, {10.0, 15.0}, {14.0, 15.0}}}});
    line.earthWires.push_back({{0.0, 20.0}, 0.008});
    const std::vector<WirePick> order = {
        {WirePick::Kind::Phase, 0, 0}, {WirePick::Kind::Phase, 0, 1}, {WirePick::Kind::Phase, 0, 2},
        {WirePick::Kind::Phase, 1, 0}, {WirePick::Kind::Phase, 1, 1}, {WirePick::Kind::Phase, 1, 2},
        {WirePick::Kind::EarthWire, 0, 0}};
    std::optional<WirePick> wire;
    for (std::size_t step = 0; step < 2 * order.size(); ++step) {
        wire = NextWire(line, wire, true);
        EXPECT_EQ(wire, order[step % order.size()]) << "forward, step " << step;
    }
    wire.reset();
    for (std::size_t step = 0; step < 2 * order.size(); ++step) {
        wire = NextWire(line, wire, false);
        EXPECT_EQ(wire, order[order.size() - 1 - step % order.size()]) << "back, step " << step;
    }
    EXPECT_EQ(NextWire(line, WirePick{WirePick::Kind::Phase, 5, 0}, true), order.front());
    EXPECT_EQ(NextWire(Line{}, std::nullopt, true), std::nullopt);
}

}  // namespace
}  // namespace line
