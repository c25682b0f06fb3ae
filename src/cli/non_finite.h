#pragma once

// Figures that are not finite numbers, and the inputs that lead to them: a conductor with a radius below
// zero or under the ground has no potential coefficient, and its report and chart show "nan". A batch
// still writes such a report, as the program shows it, and says which row and which inputs gave it.

#include <span>
#include <string>

#include "cli/exercise_table.h"
#include "exercises/exercise_result.h"

namespace cli {

// Whether any field profile of `result` holds a value that is not a finite number.
bool HoldsNonFiniteValues(const exercises::ExerciseResult& result);

// The inputs that place a conductor where none can be, as "r = -0.01, yA = 0": every radius and every
// height of a conductor at or below zero. The exercises name their radii r… and their heights y….
// Empty when none is.
std::string ImpossibleInputs(const Exercise& exercise, std::span<const double> values);

}  // namespace cli
