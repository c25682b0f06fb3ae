#pragma once

// The six exercises as the command line sees them: their inputs as the exercises describe them
// (exercises/exercise_inputs.h), whose names are the NAMEs of NAME=VALUE and the batch columns, and a run
// with charts of its own. Argument parsing, the help text, batches and the run all read this one table.

#include <span>
#include <string>

#include "chart/wykres.h"
#include "exercises/exercise_inputs.h"

namespace cli {

using Exercise = exercises::Exercise;
using exercises::Exercises;
using exercises::FindExercise;

// One run of an exercise with the charts it filled. The charts start fresh, so a chart the run leaves
// alone (a variant the exercise does not have) is what a first, empty chart dialog shows.
struct Computation {
    exercises::ExerciseResult result;
    CWykres chart;        // the exercise's chart dialog
    CWykres statesChart;  // exercise 6's operating states; untouched by the others
};

// Runs `exercise` on one value per input, in the order of its inputs.
Computation Compute(const Exercise& exercise, std::span<const double> values, int variant);

// The variants an exercise offers, in words: "1 or 2", "1 to 4".
std::string VariantChoice(const Exercise& exercise);

}  // namespace cli
