#include "line/wire_pick.h"

#include <cstddef>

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

}  // namespace

Position& PositionOf(Line& line, const WirePick& wire)
{
    return PositionIn(line, wire);
}

const Position& PositionOf(const Line& line, const WirePick& wire)
{
    return PositionIn(line, wire);
}

}  // namespace line
