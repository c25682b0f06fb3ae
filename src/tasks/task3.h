#pragma once

// Exercise 3, portal tower U45P: a single circuit whose phases are bundles of four sub-conductors in a
// square of side d, with two earth wires, the entered one and its mirror image.

#include "chart/wykres.h"
#include "tasks/exercise_result.h"
#include "tasks/line_input.h"

namespace tasks {

using Task3Input = BundledLineInput;

// Computes the one case ("case"), composes its report and charts it.
ExerciseResult RunTask3(const Task3Input& input, CWykres& chart);

}  // namespace tasks
