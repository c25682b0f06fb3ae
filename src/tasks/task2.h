#pragma once

// Exercise 2, tower Y52: a single circuit whose phases are horizontal pairs of sub-conductors d apart,
// with two earth wires, the entered one and its mirror image.

#include "chart/wykres.h"
#include "tasks/exercise_result.h"
#include "tasks/line_input.h"

namespace tasks {

using Task2Input = BundledLineInput;

// Computes the one case ("case"), composes its report and charts it.
ExerciseResult RunTask2(const Task2Input& input, CWykres& chart);

}  // namespace tasks
