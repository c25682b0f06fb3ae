#pragma once

// A wire of an own line as the editor picks it, to select it and move it: a phase position of a circuit,
// its bundle moving as one, or an earth wire.

#include <optional>

#include "line/line.h"

namespace line {

struct WirePick {
    enum class Kind { Phase, EarthWire };
    Kind kind = Kind::Phase;
    int index = 0;  // the circuit or earth wire, from 0
    int phase = 0;  // a circuit's phase position: 0 A, 1 B, 2 C
    bool operator==(const WirePick&) const = default;
};

// Where a picked wire hangs (a bundle's centre), to read and to change. The wire must be one of the line's.
Position& PositionOf(Line& line, const WirePick& wire);
const Position& PositionOf(const Line& line, const WirePick& wire);

// The wire after `wire` (or before it, with `forward` false) in the order the line lists them: each
// circuit's phases A, B and C, circuit by circuit, then the earth wires; from the last back to the first.
// Without a wire, or with one the line does not have, the first (or the last); nothing in a line without
// wires.
std::optional<WirePick> NextWire(const Line& line, const std::optional<WirePick>& wire, bool forward);

}  // namespace line
