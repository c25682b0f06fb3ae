#pragma once

// Exercise 1, tower M52: a double-circuit line whose left circuit is the mirror image of the entered
// right one, single conductors, one earth wire per side. Variant 1 carries A, B, C on both circuits'
// positions A, B, C; variant 2 exchanges B and C on the right circuit.

#include "chart/wykres.h"
#include "tasks/exercise_result.h"
#include "tasks/line_input.h"

namespace tasks {

using Task1Input = LineInput;

// Computes both variants; for variant 1 or 2 composes its report and charts both variants.
// Cases: "variant1", "variant2".
ExerciseResult RunTask1(const Task1Input& input, int variant, CWykres& chart);

}  // namespace tasks
