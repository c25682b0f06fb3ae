#pragma once

// The conductors and phase arrangements of exercise 6's tower, which carries two double-circuit lines.
// Its 26 conductors are numbered position by position, each right-hand bundle or wire followed by its
// mirror image in the line axis: line 1 (bundles of three) on conductors 1–18, line 2 (single wires) on
// 19–24, the earth wires on 25 and 26.

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "exercises/exercise6.h"
#include "exercises/phase_arrangement.h"

namespace exercises {

inline constexpr int Line1First = 1;
inline constexpr int Line1Count = 18;
inline constexpr int Line2First = 19;
inline constexpr int Line2Count = 6;

// The 26 conductors. Line 1's bundle is engine::TriangleBundle of side a centred on the entered point:
// apex (x, y + Rt), then (x + a/2, y − Rb), (x − a/2, y − Rb); its image is (−x, y + Rt),
// (−x − a/2, y − Rb), (−x + a/2, y − Rb). When a is 0 the three lie at (x, y) and their images at
// (−x, y).
engine::ConductorSystem FourCircuitSystem(const Exercise6Input& input);

// The phases of a line's two circuits; a switched-off line leaves both at {}.
struct LinePhases {
    CircuitPhases right;
    CircuitPhases left;
};

// The left circuit carries A, B, C on positions A, B, C; the right one likewise, or C, B, A when the
// line is reversed.
LinePhases Arranged(const engine::PhaseVoltages& phases, bool reversed);

// The potentials of all 26 conductors; the earth wires at 0.
engine::PotentialVector FourCircuitPotentials(const LinePhases& line1, const LinePhases& line2);

}  // namespace exercises
