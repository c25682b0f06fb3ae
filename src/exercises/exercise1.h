#pragma once

// Exercise 1, tower M52: a double-circuit line whose left circuit is the mirror image of the entered
// right one, single conductors, one earth wire per side. Variant 1 carries A, B, C on both circuits'
// positions A, B, C; variant 2 exchanges B and C on the right circuit.

#include "chart/wykres.h"
#include "exercises/exercise_result.h"
#include "exercises/line_input.h"

namespace exercises {

using Exercise1Input = LineInput;

// Computes both variants; for variant 1 or 2 composes its report and charts both variants.
// Cases: "variant1", "variant2".
ExerciseResult RunExercise1(const Exercise1Input& input, int variant, CWykres& chart);

}  // namespace exercises
