#pragma once

// Exercise 2, tower Y52: a single circuit whose phases are horizontal pairs of sub-conductors d apart,
// with two earth wires, the entered one and its mirror image.

#include "chart/wykres.h"
#include "exercises/exercise_result.h"
#include "exercises/line_input.h"

namespace exercises {

using Exercise2Input = BundledLineInput;

// Computes the one case ("case"), composes its report and charts it.
ExerciseResult RunExercise2(const Exercise2Input& input, CWykres& chart);

}  // namespace exercises
