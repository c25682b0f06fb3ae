#include "line/wire_pick.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace line {
namespace {

// One body for a line that may be changed and one that may not; .at() so that a pick of a wire the line
// does not have fails loudly instead of reaching past the end.
template <class LineType>
auto& PositionIn(LineType& line, const WirePick& wire)
{
    if (wire.kind == WirePick::Kind::EarthWire)
        return line.earthWires.at(static_cast<std::size_t>(wire.index)).position;
    return line.circuits.at(static_cast<std::size_t>(wire.index)).positions.at(static_cast<std::size_t>(wire.phase));
}

// Every wire of the line, in its order.
std::vector<WirePick> AllWires(const Line& line)
{
    std::vector<WirePick> wires;
    for (std::size_t c = 0; c < line.circuits.size(); ++c) {
        for (int phase = 0; phase < PhaseCount; ++phase)
            wires.push_back({.kind = WirePick::Kind::Phase, .index = static_cast<int>(c), .phase = phase});
    }
    for (std::size_t e = 0; e < line.earthWires.size(); ++e)
        wires.push_back({.kind = WirePick::Kind::EarthWire, .index = static_cast<int>(e)});
    return wires;
}

}  // namespace

std::optional<WirePick> NextWire(const Line& line, const std::optional<WirePick>& wire, bool forward)
{
    const std::vector<WirePick> wires = AllWires(line);
    if (wires.empty())
        return std::nullopt;
    const auto at = wire ? std::find(wires.begin(), wires.end(), *wire) : wires.end();
    if (at == wires.end())
        return forward ? wires.front() : wires.back();
    const std::size_t index = static_cast<std::size_t>(at - wires.begin());
    return wires[forward ? (index + 1) % wires.size() : (index + wires.size() - 1) % wires.size()];
}

Position& PositionOf(Line& line, const WirePick& wire)
{
    return PositionIn(line, wire);
}

const Position& PositionOf(const Line& line, const WirePick& wire)
{
    return PositionIn(line, wire);
}

}  // namespace line
