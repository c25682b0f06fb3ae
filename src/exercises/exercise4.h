#pragma once

// Exercise 4, tower S24S: a single circuit of three single conductors and one earth wire, all standing
// where they are entered.

#include "chart/wykres.h"
#include "exercises/exercise_result.h"
#include "exercises/line_input.h"

namespace exercises {

using Exercise4Input = LineInput;

// Computes the one case ("case"), composes its report and charts it.
ExerciseResult RunExercise4(const Exercise4Input& input, CWykres& chart);

}  // namespace exercises
