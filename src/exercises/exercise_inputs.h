#pragma once

// Each exercise's inputs, described once: the name of each (the member of the exercise's input that it
// fills, trasol-cli's NAME=VALUE and the batch column), its unit, what it means, and the input form's edit
// field that holds it; with the exercise's variants, its worked layout and one way to run it on a list of
// values. The input forms, trasol-cli's arguments, --help, its batch columns and template, and the tests'
// worked layouts all read these tables.
//
// One letter means two things: `d` is the spacing of a bundle's sub-conductors in exercises 2 and 3
// (field 1013), but the distance between calculation points in exercises 5 and 6, which exercises 1 to 4
// call `s`. Exercise 6 calls its bundle's side `a`.

#include <algorithm>
#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

#include "chart/wykres.h"
#include "exercises/exercise5.h"
#include "exercises/exercise6.h"
#include "exercises/exercise_result.h"
#include "exercises/line_input.h"

namespace exercises {

struct InputDescription {
    std::string_view name;
    std::string_view unit;     // "m" or "kV"
    std::string_view meaning;  // in English
    int control = 0;           // the input form's edit field
};

// An input and the member of the exercise's input that receives its value.
template <typename Input>
struct InputField {
    InputDescription input;
    double Input::*member;
};

template <typename Input>
using InputFields = std::span<const InputField<Input>>;

// Exercises 1 and 4, whose phases are single conductors: fields 1001 to 1012.
extern const InputFields<LineInput> LineFields;
// Exercises 2 and 3: the same and the bundle spacing, field 1013.
extern const InputFields<BundledLineInput> BundledLineFields;
// Exercise 5: the left circuit, the right one, the earth wire and the line data.
extern const InputFields<Exercise5Input> Exercise5Fields;
// Exercise 6: line 1's right circuit, line 2's, the earth wire and the line data.
extern const InputFields<Exercise6Input> Exercise6Fields;

// An input whose members hold `values`, one per field and in the fields' order.
template <typename Input>
Input Filled(InputFields<Input> fields, std::span<const double> values)
{
    Input input;
    for (std::size_t i = 0; i < fields.size() && i < values.size(); ++i)
        input.*fields[i].member = values[i];
    return input;
}

// The fields' controls in ascending order, the order most forms read them in.
template <typename Input>
std::vector<int> ControlsInIdOrder(InputFields<Input> fields)
{
    std::vector<int> controls;
    for (const InputField<Input>& field : fields)
        controls.push_back(field.input.control);
    std::sort(controls.begin(), controls.end());
    return controls;
}

struct Exercise {
    int number = 0;
    std::string_view description;  // the tower and its circuits, in English
    int variantCount = 0;          // 0 when the exercise has no variant choice
    bool hasStatesChart = false;   // exercise 6
    std::vector<InputDescription> inputs;
    // A layout whose field figures are known, one value per input.
    std::vector<double> workedExample;
    // Runs the exercise on one value per input, in the order of `inputs`, as "Wyniki" does. statesChart
    // is exercise 6's operating-states chart; the others leave it alone.
    ExerciseResult (*run)(std::span<const double> values, int variant, CWykres& chart, CWykres& statesChart) =
        nullptr;
};

// Exercises 1 to 6, in that order.
const std::vector<Exercise>& Exercises();
// Nothing for a number that is not an exercise's.
const Exercise* FindExercise(int number);

}  // namespace exercises
