#pragma once

// Exercise 3, portal tower U45P: a single circuit whose phases are bundles of four sub-conductors in a
// square of side d, with two earth wires, the entered one and its mirror image.

#include "chart/wykres.h"
#include "exercises/exercise_result.h"
#include "exercises/line_input.h"

namespace exercises {

using Exercise3Input = BundledLineInput;

// Computes the one case ("case"), composes its report and charts it.
ExerciseResult RunExercise3(const Exercise3Input& input, CWykres& chart);

}  // namespace exercises
