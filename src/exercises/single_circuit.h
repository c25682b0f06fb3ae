#pragma once

// Exercises 2, 3 and 4: one three-phase circuit with its phase positions used as entered (single
// conductors or bundles of two or four), the entered earth wire and, on towers with two earth wires, its
// mirror image in the line axis. One phase arrangement, A, B, C on positions A, B, C, and one curve.

#include "chart/wykres.h"
#include "engine/report.h"
#include "exercises/exercise_result.h"
#include "exercises/line_input.h"

namespace exercises {

// What tells the single-circuit exercises apart.
struct SingleCircuitExercise {
    int number = 0;      // in the report's title
    int bundleSize = 1;  // sub-conductors per phase position; a bundled line states its spacing in the report
    int earthWires = 1;  // 1: the entered one; 2: also its mirror image
    engine::ConductorFormat conductorFormat = engine::ConductorFormat::Full;
    int yHeadroom = 2;   // the chart's y axis ends at trunc(max) + yHeadroom
    int penStyle = 0;    // of the curve, red and 2 pixels wide
};

// Builds the circuit (d: bundle spacing, unused for single conductors), computes its field along the
// profile, composes the report and sets up the chart. The one case is named "case".
ExerciseResult RunSingleCircuit(const SingleCircuitExercise& exercise, const LineInput& input, double d,
                                CWykres& chart);

}  // namespace exercises
