/*
 * Maps plain lists of numbers onto the typed inputs of the exercises and starts the chosen one.
 * One table per input type pairs a field's description with a pointer to the member it fills.
 * Exercises() copies the descriptions into its catalogue, while a small lambda per exercise
 * rebuilds the typed input with Filled and calls the exercise's function. Position alone links a
 * value to its field there, so a table's row order, the worked example and the list handed to run
 * must agree. FindExercise looks up an entry of that catalogue.
 */
#include "exercises/exercise_inputs.h"

#include <array>

#include "exercises/exercise1.h"
#include "exercises/exercise2.h"
#include "exercises/exercise3.h"
#include "exercises/exercise4.h"

namespace exercises {
namespace {

// Row order matters: Filled puts value i into row i's member, so in exercise 1's example the ninth
// value, 220, lands in U and the twelfth, 0.5, in s. Moving or inserting a row shifts the worked
// examples of exercises 1 and 4, and through the bundled table those of 2 and 3.
constexpr InputField<LineInput> LineFieldTable[] = {
    {{"xA", "m", "phase A: x of the phase conductor", 1001}, &LineInput::xA},
    {{"yA", "m", "phase A: y of the phase conductor", 1002}, &LineInput::yA},
    {{"xB", "m", "phase B: x of the phase conductor", 1003}, &LineInput::xB},
    {{"yB", "m", "phase B: y of the phase conductor", 1004}, &LineInput::yB},
    {{"xC", "m", "phase C: x of the phase conductor", 1005}, &LineInput::xC},
    {{"yC", "m", "phase C: y of the phase conductor", 1006}, &LineInput::yC},
    {{"xg", "m", "earth wire: x", 1007}, &LineInput::xg},
    {{"yg", "m", "earth wire: y", 1008}, &LineInput::yg},
    {{"U", "kV", "rated phase-to-phase voltage", 1009}, &LineInput::U},
    {{"r", "m", "radius of the phase conductors", 1010}, &LineInput::r},
    {{"rg", "m", "radius of the earth wires", 1011}, &LineInput::rg},
    {{"s", "m", "distance between calculation points", 1012}, &LineInput::s},
};

// The line's fields, then d: here the spacing of a bundle's sub-conductors.
constexpr std::array<InputField<BundledLineInput>, std::size(LineFieldTable) + 1> BundledLineFieldTable = [] {
    // Room for the twelve line rows plus one; the braces start the member pointers as null until
    // they are assigned.
    std::array<InputField<BundledLineInput>, std::size(LineFieldTable) + 1> fields{};
    // Rows are rebuilt one by one because InputField<LineInput> and InputField<BundledLineInput>
    // are unrelated types. The member pointer inside converts implicitly, since BundledLineInput
    // derives from LineInput.
    for (std::size_t i = 0; i < std::size(LineFieldTable); ++i)
        fields[i] = {LineFieldTable[i].input, LineFieldTable[i].member};
    // Kept last, so the first twelve values mean the same as in LineFields and the thirteenth is
    // d: exercise 2's example ends in 1, 0.4, giving s = 1 and d = 0.4.
    fields.back() = {{"d", "m", "distance between the conductors of a bundle", 1013}, &BundledLineInput::d};
    return fields;
}();

// d is the distance between calculation points here.
constexpr InputField<Exercise5Input> Exercise5FieldTable[] = {
    {{"xAL", "m", "left circuit, phase A: x of the phase conductor", 1001}, &Exercise5Input::xAL},
    {{"yAL", "m", "left circuit, phase A: y of the phase conductor", 1002}, &Exercise5Input::yAL},
    {{"xBL", "m", "left circuit, phase B: x of the phase conductor", 1003}, &Exercise5Input::xBL},
    {{"yBL", "m", "left circuit, phase B: y of the phase conductor", 1004}, &Exercise5Input::yBL},
    {{"xCL", "m", "left circuit, phase C: x of the phase conductor", 1005}, &Exercise5Input::xCL},
    {{"yCL", "m", "left circuit, phase C: y of the phase conductor", 1006}, &Exercise5Input::yCL},
    {{"xAR", "m", "right circuit, phase A: x of the phase conductor", 1017}, &Exercise5Input::xAR},
    {{"yAR", "m", "right circuit, phase A: y of the phase conductor", 1018}, &Exercise5Input::yAR},
    {{"xBR", "m", "right circuit, phase B: x of the phase conductor", 1019}, &Exercise5Input::xBR},
    {{"yBR", "m", "right circuit, phase B: y of the phase conductor", 1020}, &Exercise5Input::yBR},
    {{"xCR", "m", "right circuit, phase C: x of the phase conductor", 1021}, &Exercise5Input::xCR},
    {{"yCR", "m", "right circuit, phase C: y of the phase conductor", 1022}, &Exercise5Input::yCR},
    {{"xO", "m", "earth wire: x", 1007}, &Exercise5Input::xO},
    {{"yO", "m", "earth wire: y", 1008}, &Exercise5Input::yO},
    {{"U", "kV", "rated phase-to-phase voltage", 1009}, &Exercise5Input::U},
    {{"rF", "m", "radius of the phase conductors", 1010}, &Exercise5Input::rF},
    {{"rO", "m", "radius of the earth wire", 1011}, &Exercise5Input::rO},
    {{"d", "m", "distance between calculation points", 1012}, &Exercise5Input::d},
};

// d is the distance between calculation points here, a the side of line 1's bundle.
constexpr InputField<Exercise6Input> Exercise6FieldTable[] = {
    {{"x1A", "m", "line 1, phase A: x of the bundle centre", 1001}, &Exercise6Input::x1A},
    {{"y1A", "m", "line 1, phase A: y of the bundle centre", 1002}, &Exercise6Input::y1A},
    {{"x1B", "m", "line 1, phase B: x of the bundle centre", 1003}, &Exercise6Input::x1B},
    {{"y1B", "m", "line 1, phase B: y of the bundle centre", 1004}, &Exercise6Input::y1B},
    {{"x1C", "m", "line 1, phase C: x of the bundle centre", 1005}, &Exercise6Input::x1C},
    {{"y1C", "m", "line 1, phase C: y of the bundle centre", 1006}, &Exercise6Input::y1C},
    {{"x2A", "m", "line 2, phase A: x of the phase conductor", 1009}, &Exercise6Input::x2A},
    {{"y2A", "m", "line 2, phase A: y of the phase conductor", 1010}, &Exercise6Input::y2A},
    {{"x2B", "m", "line 2, phase B: x of the phase conductor", 1011}, &Exercise6Input::x2B},
    {{"y2B", "m", "line 2, phase B: y of the phase conductor", 1012}, &Exercise6Input::y2B},
    {{"x2C", "m", "line 2, phase C: x of the phase conductor", 1013}, &Exercise6Input::x2C},
    {{"y2C", "m", "line 2, phase C: y of the phase conductor", 1017}, &Exercise6Input::y2C},
    {{"xO", "m", "earth wire: x", 1007}, &Exercise6Input::xO},
    {{"yO", "m", "earth wire: y", 1008}, &Exercise6Input::yO},
    {{"U1", "kV", "line 1: rated phase-to-phase voltage", 1018}, &Exercise6Input::U1},
    {{"r1", "m", "line 1: radius of each sub-conductor", 1019}, &Exercise6Input::r1},
    {{"U2", "kV", "line 2: rated phase-to-phase voltage", 1020}, &Exercise6Input::U2},
    {{"r2", "m", "line 2: radius of the phase conductors", 1021}, &Exercise6Input::r2},
    {{"rO", "m", "radius of the earth wires", 1022}, &Exercise6Input::rO},
    {{"d", "m", "distance between calculation points", 1014}, &Exercise6Input::d},
    {{"a", "m", "line 1: side of the triangular bundle", 1023}, &Exercise6Input::a},
};

// Drops the member pointers, whose type depends on Input, so that exercises with different input
// structures fit the one Exercise type. Input is deduced from a span, so pass one of the spans
// below, not a raw table. The copied string_views point at string literals, which live as long as
// the program.
template <typename Input>
std::vector<InputDescription> DescriptionsOf(InputFields<Input> fields)
{
    std::vector<InputDescription> inputs;
    for (const InputField<Input>& field : fields)
        inputs.push_back(field.input);
    return inputs;
}

}  // namespace

// constinit makes the compiler reject anything but constant initialisation, so these spans are
// ready even if Exercises() runs during another file's static initialisation. They own nothing and
// view the tables above, which have static storage.
constinit const InputFields<LineInput> LineFields{LineFieldTable};
constinit const InputFields<BundledLineInput> BundledLineFields{BundledLineFieldTable};
constinit const InputFields<Exercise5Input> Exercise5Fields{Exercise5FieldTable};
// Table order is not control order here: the seventh value goes to x2A, while the seventh control
// in ascending order, 1007, belongs to xO. Values read in the order of ControlsInIdOrder must be
// put back into table order before Filled.
constinit const InputFields<Exercise6Input> Exercise6Fields{Exercise6FieldTable};

const std::vector<Exercise>& Exercises()
{
    // Built on the first call and shared by later ones. Entries are aggregates, so their values
    // follow the member order of Exercise. The lambdas capture nothing, which is what lets them
    // convert to run's plain function pointer.
    static const std::vector<Exercise> exercises = {
        {1, "tower M52, double-circuit line; the right circuit entered, the left one mirrored", 2, false,
         DescriptionsOf(LineFields), {5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5},
         [](std::span<const double> values, int variant, CWykres& chart, CWykres&) {
             // Filled stops at the shorter list: missing trailing values leave their members at 0,
             // and surplus ones are ignored.
             return RunExercise1(Filled(LineFields, values), variant, chart);
         }},
        {2, "tower Y52, single circuit in bundles of two, earth wire mirrored to the left", 0, false,
         DescriptionsOf(BundledLineFields), {-10, 20, 0, 20, 10, 20, 6, 27, 400, 0.01, 0.01, 1, 0.4},
         [](std::span<const double> values, int, CWykres& chart, CWykres&) {
             // The unnamed parameters are the variant and the states chart, present only because
             // run has one signature for all exercises.
             return RunExercise2(Filled(BundledLineFields, values), chart);
         }},
        {3, "tower U45P, single circuit in square bundles of four, earth wire mirrored to the left", 0, false,
         DescriptionsOf(BundledLineFields), {-10, 20, 0, 20, 10, 20, 6, 27, 400, 0.01, 0.01, 0.5, 0.4},
         [](std::span<const double> values, int, CWykres& chart, CWykres&) {
             return RunExercise3(Filled(BundledLineFields, values), chart);
         }},
        {4, "tower S24S, single circuit, one earth wire", 0, false, DescriptionsOf(LineFields),
         {3, 20, 4, 15, -4, 15, 0, 25, 220, 0.01, 0.01, 1},
         [](std::span<const double> values, int, CWykres& chart, CWykres&) {
             return RunExercise4(Filled(LineFields, values), chart);
         }},
        {5, "tower D24S, double-circuit line, both circuits entered, one earth wire", 2, false,
         DescriptionsOf(Exercise5Fields), {-5, 20, -7, 16, -5, 12, 5, 20, 7, 16, 5, 12, 0, 25, 220, 0.01, 0.005, 0.5},
         [](std::span<const double> values, int variant, CWykres& chart, CWykres&) {
             return RunExercise5(Filled(Exercise5Fields, values), variant, chart);
         }},
        {6, "tower M52, two double-circuit lines, line 1 above line 2; the right circuits entered", 4, true,
         DescriptionsOf(Exercise6Fields),
         {6, 30, 8, 25, 6, 20, 7, 12, 5, 15, 3, 12, 4, 36, 400, 0.014, 110, 0.01, 0.008, 0.5, 0.4},
         [](std::span<const double> values, int variant, CWykres& chart, CWykres& statesChart) {
             // In the example, values 15 to 18 give U1 = 400, r1 = 0.014, U2 = 110 and r2 = 0.01;
             // the last two are the step d = 0.5 and the bundle side a = 0.4.
             return RunExercise6(Filled(Exercise6Fields, values), variant, chart, statesChart);
         }},
    };
    return exercises;
}

const Exercise* FindExercise(int number)
{
    const auto& exercises = Exercises();
    // Searches by number instead of indexing with number − 1, so 0, 7 or a negative number finds
    // nothing rather than reading outside the list.
    const auto found = std::find_if(exercises.begin(), exercises.end(),
                                    [number](const Exercise& exercise) { return exercise.number == number; });
    // Points into the static list, which is not changed once built, so the pointer holds until
    // static destruction at exit; the caller does not own it.
    return found == exercises.end() ? nullptr : &*found;
}

}  // namespace exercises
