#pragma once

// The six exercises as the command line sees them: each input's name (the member of the exercise's input
// and the NAME of NAME=VALUE), its unit and meaning, the variants on offer, how to run the exercise unit on
// the values, and a worked layout. Argument parsing, the help text, batches and the run all read this one
// table.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "chart/wykres.h"
#include "tasks/exercise_result.h"

namespace cli {

struct InputName {
    std::string_view name;
    std::string_view unit;     // "m" or "kV"
    std::string_view meaning;  // in English
};

// One run of an exercise with the charts it filled. The charts start fresh, so a chart the run leaves
// alone (a variant the exercise does not have) is what a first, empty chart dialog shows.
struct Computation {
    tasks::ExerciseResult result;
    CWykres chart;        // the exercise's chart dialog
    CWykres statesChart;  // exercise 6's operating states; untouched by the others
};

struct Exercise {
    int number = 0;
    std::string_view description;
    int variantCount = 0;         // 0 when the exercise has no variant choice
    bool hasStatesChart = false;  // exercise 6
    std::vector<InputName> inputs;
    // `values` holds one value per input, in the order of `inputs`.
    Computation (*run)(std::span<const double> values, int variant) = nullptr;
    // A layout whose field figures are known, one value per input: the example row of a batch template.
    std::vector<double> workedExample;
};

// Exercises 1 to 6, in that order.
const std::vector<Exercise>& Exercises();
// Nothing for a number that is not an exercise's.
const Exercise* FindExercise(int number);

// The variants an exercise offers, in words: "1 or 2", "1 to 4".
std::string VariantChoice(const Exercise& exercise);

}  // namespace cli
