#pragma once

// A wire of an own line as the editor picks it, to select it and move it: a phase position of a circuit,
// its bundle moving as one, or an earth wire.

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

}  // namespace line
