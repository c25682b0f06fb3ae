/*
 * Turns a line into circles in pixels, then measures and searches them. Nothing is kept between
 * calls: WireAt builds the circles afresh for each query, so it matches the picture only when
 * given the line and scale that were drawn.
 */
#include "line/cross_section_wires.h"

#include <algorithm>
#include <cmath>

#include "line/line_wires.h"

namespace line {
namespace {

double Distance(CrossSectionScale::Pixel a, CrossSectionScale::Pixel b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

std::vector<DrawnWire> DrawnWires(const Line& line, const CrossSectionScale& scale)
{
    const LineWires wires = BuildWires(line);
    std::vector<DrawnWire> drawn;
    drawn.reserve(wires.sources.size());
    for (int i = 1; i <= wires.system.size(); ++i) {
        const engine::Conductor& wire = wires.system(i);
        // The system counts its wires from 1 and the sources from 0: wire 1 comes from sources[0].
        const WireSource& source = wires.sources[static_cast<std::size_t>(i - 1)];
        const WirePick pick = source.circuit < 0 ? WirePick{WirePick::Kind::EarthWire, source.index, 0}
                                                 : WirePick{WirePick::Kind::Phase, source.circuit, source.index};
        const CrossSectionScale::Pixel centre = scale.ToPixels({wire.x, wire.y});
        // At 10 pixels per metre a 0.01 m wire would have a radius of 0.1 pixel, so it gets 3.
        drawn.push_back({pick, {std::round(centre.x), std::round(centre.y)},
                         std::max(wire.r * scale.PixelsPerMetre(), MinWireRadius)});
    }
    return drawn;
}

double DrawnReach(const std::vector<DrawnWire>& wires, const WirePick& pick, CrossSectionScale::Pixel centre)
{
    // Stays 0 when no wire matches the pick.
    double reach = 0.0;
    for (const DrawnWire& wire : wires)
        if (wire.pick == pick)
            reach = std::max(reach, Distance(wire.centre, centre) + wire.radius);
    return reach;
}

std::optional<WirePick> WireAt(const Line& line, const CrossSectionScale& scale, double x, double y)
{
    // The phase wires come first, so a phase wire within reach is never displaced by an earth wire.
    const std::vector<DrawnWire> wires = DrawnWires(line, scale);
    const DrawnWire* nearest = nullptr;
    double nearestGap = 0.0;
    for (const DrawnWire& wire : wires) {
        const double gap = Distance(wire.centre, {x, y}) - wire.radius;
        // The gap is negative inside a circle. Once a wire is held, only a strictly nearer one of
        // its own kind replaces it: an earth wire at gap 1 does not displace a phase wire at gap
        // 3, and equal gaps keep the earlier wire.
        if (gap <= PickReach && (!nearest || (wire.pick.kind == nearest->pick.kind && gap < nearestGap))) {
            nearest = &wire;
            nearestGap = gap;
        }
    }
    return nearest ? std::optional<WirePick>(nearest->pick) : std::nullopt;
}

}  // namespace line
