#pragma once

// The wires of an own line as its cross-section shows them, for drawing them and for picking one with the
// pointer: the same circles for both, so that what is seen is what is picked.

#include <optional>
#include <vector>

#include "line/cross_section_scale.h"
#include "line/line.h"
#include "line/wire_pick.h"

namespace line {

// A wire is drawn no smaller than this radius in pixels, so that a 0.01 m wire shows on a line tens of
// metres wide.
inline constexpr double MinWireRadius = 3.0;
// How far beyond a drawn wire's edge the pointer still picks it, in pixels.
inline constexpr double PickReach = 4.0;

struct DrawnWire {
    WirePick pick;                  // a bundle's wires all pick their phase position
    CrossSectionScale::Pixel centre;  // rounded to whole pixels, as drawn
    double radius = 0.0;            // in pixels, at least MinWireRadius
};

// Every wire of every bundle, then the earth wires, in the engine's order.
std::vector<DrawnWire> DrawnWires(const Line& line, const CrossSectionScale& scale);

// How far the drawing of a picked wire reaches from `centre`, in pixels: to the outer edge of its
// bundle's farthest wire.
double DrawnReach(const std::vector<DrawnWire>& wires, const WirePick& pick, CrossSectionScale::Pixel centre);

// The wire drawn nearest the pixel (x, y), measured from its drawn edge, if one lies within PickReach of
// it; where a phase wire and an earth wire are both that near, the phase wire.
std::optional<WirePick> WireAt(const Line& line, const CrossSectionScale& scale, double x, double y);

}  // namespace line
