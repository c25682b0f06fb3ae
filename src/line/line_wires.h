#pragma once

// The wires of an own line in the engine's order: circuit by circuit, in each the phase positions A, B,
// C, each bundle's wires one after another; then the earth wires. The phase wires thus form one block
// (phaseConductorCount of them, from wire 1) and every other wire is at potential 0.

#include <cstdint>
#include <vector>

#include "engine/conductor_system.h"
#include "line/line.h"

namespace line {

// Where one wire of the line comes from.
struct WireSource {
    int circuit = -1;  // counted from 0; -1 for an earth wire
    int index = 0;     // the circuit's phase position (0 A, 1 B, 2 C), or the earth wire's number from 0
};

struct LineWires {
    engine::ConductorSystem system{MaxWires};
    std::vector<WireSource> sources;  // one per wire, in the system's order
};

// How many wires a circuit has: three bundles. A bundle size outside 1 … MaxBundle counts as it stands
// (none below 0), in a type wide enough for any a file may hold.
std::int64_t CircuitWireCount(const Circuit& circuit);

// How many wires the line has: its circuits' and one per earth wire.
std::int64_t WireCount(const Line& line);

// Appends the `bundle` wires of one phase position centred on `centre`, `spacing` between neighbours:
//   1 the centre; 2 side by side horizontally; 3 a triangle with its apex up; 4 a square with horizontal
//   sides (all three as the exercises build them, in their order);
//   5 … 8 a regular polygon of side `spacing` with a horizontal bottom side, from its bottom-left corner
//   round against the clock.
void AddLineBundle(engine::ConductorSystem& system, Position centre, double radius, int bundle, double spacing);

// Every wire of a line whose bundles have 1 … MaxBundle wires and whose WireCount is at most MaxWires
// (CheckLine makes sure of both); wires beyond either are left out.
LineWires BuildWires(const Line& line);

}  // namespace line
