#pragma once

// Exercise 4, tower S24S: a single circuit of three single conductors and one earth wire, all standing
// where they are entered.

#include "chart/wykres.h"
#include "tasks/exercise_result.h"
#include "tasks/line_input.h"

namespace tasks {

using Task4Input = LineInput;

// Computes the one case ("case"), composes its report and charts it.
ExerciseResult RunTask4(const Task4Input& input, CWykres& chart);

}  // namespace tasks
