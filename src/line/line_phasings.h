#pragma once

// Which phase order gives the lowest field? For each circuit the six orders of A, B, C over its three
// positions, for up to four circuits every combination (6⁴ = 1296), all on the line's one factored
// matrix, ranked by their largest |E| and, when the line carries currents, once more by their largest B.
// A line mirrored, or with every phase turned alike, gives the same field, so phasings whose |E|
// profiles (and B profiles) agree, as they are or mirrored in the line axis, are one result.

#include <optional>
#include <vector>

#include "line/line_computation.h"

namespace line {

// Circuits whose order is varied; the others keep the order given.
inline constexpr int MaxVariedCircuits = 4;

// The six orders of one circuit, the given one (A, B, C) first.
const std::vector<CircuitPhasing>& CircuitOrders();

struct PhasingResult {
    Phasing phasing;            // the first, in the order of enumeration, of the phasings giving this field
    int equals = 1;             // how many phasings give it
    bool includesGiven = false; // whether the given order is one of them
    Peak largestE;
    std::optional<Peak> largestB;  // when the line has currents
};

struct PhasingComparison {
    std::vector<PhasingResult> ranked;     // distinct results, the lowest largest |E| first
    std::vector<PhasingResult> rankedByB;  // with currents: the same results, the lowest largest B first
    int phasingCount = 0;               // phasings compared
    int variedCircuits = 0;             // the first circuits, whose orders were varied
};

PhasingComparison ComparePhasings(const LineSolver& solver);

}  // namespace line
