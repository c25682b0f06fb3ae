#include "cli/exercise_table.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "tasks/task1.h"
#include "tasks/task2.h"
#include "tasks/task3.h"
#include "tasks/task4.h"
#include "tasks/task5.h"
#include "tasks/task6.h"

namespace cli {
namespace {

using tasks::BundledLineInput;
using tasks::Task5Input;
using tasks::Task6Input;

// An input's name and the member of the exercise's input that receives its value.
template <typename Input>
struct Field {
    InputName input;
    double Input::*member;
};

// Exercises 1 to 4. Exercises 2 and 3 take all of them; 1 and 4, whose phases are single conductors,
// all but the bundle spacing (their units take the LineInput part of a BundledLineInput).
constexpr Field<BundledLineInput> LineFields[] = {
    {{"xA", "m", "phase A: x of the phase conductor"}, &BundledLineInput::xA},
    {{"yA", "m", "phase A: y of the phase conductor"}, &BundledLineInput::yA},
    {{"xB", "m", "phase B: x of the phase conductor"}, &BundledLineInput::xB},
    {{"yB", "m", "phase B: y of the phase conductor"}, &BundledLineInput::yB},
    {{"xC", "m", "phase C: x of the phase conductor"}, &BundledLineInput::xC},
    {{"yC", "m", "phase C: y of the phase conductor"}, &BundledLineInput::yC},
    {{"xg", "m", "earth wire: x"}, &BundledLineInput::xg},
    {{"yg", "m", "earth wire: y"}, &BundledLineInput::yg},
    {{"U", "kV", "rated phase-to-phase voltage"}, &BundledLineInput::U},
    {{"r", "m", "radius of the phase conductors"}, &BundledLineInput::r},
    {{"rg", "m", "radius of the earth wires"}, &BundledLineInput::rg},
    {{"s", "m", "distance between calculation points"}, &BundledLineInput::s},
    {{"d", "m", "distance between the conductors of a bundle"}, &BundledLineInput::d},
};
constexpr std::span<const Field<BundledLineInput>> BundledLineFields{LineFields};
constexpr std::span<const Field<BundledLineInput>> SingleLineFields = BundledLineFields.first(std::size(LineFields) - 1);

constexpr Field<Task5Input> D24SFields[] = {
    {{"xAL", "m", "left circuit, phase A: x of the phase conductor"}, &Task5Input::xAL},
    {{"yAL", "m", "left circuit, phase A: y of the phase conductor"}, &Task5Input::yAL},
    {{"xBL", "m", "left circuit, phase B: x of the phase conductor"}, &Task5Input::xBL},
    {{"yBL", "m", "left circuit, phase B: y of the phase conductor"}, &Task5Input::yBL},
    {{"xCL", "m", "left circuit, phase C: x of the phase conductor"}, &Task5Input::xCL},
    {{"yCL", "m", "left circuit, phase C: y of the phase conductor"}, &Task5Input::yCL},
    {{"xAR", "m", "right circuit, phase A: x of the phase conductor"}, &Task5Input::xAR},
    {{"yAR", "m", "right circuit, phase A: y of the phase conductor"}, &Task5Input::yAR},
    {{"xBR", "m", "right circuit, phase B: x of the phase conductor"}, &Task5Input::xBR},
    {{"yBR", "m", "right circuit, phase B: y of the phase conductor"}, &Task5Input::yBR},
    {{"xCR", "m", "right circuit, phase C: x of the phase conductor"}, &Task5Input::xCR},
    {{"yCR", "m", "right circuit, phase C: y of the phase conductor"}, &Task5Input::yCR},
    {{"xO", "m", "earth wire: x"}, &Task5Input::xO},
    {{"yO", "m", "earth wire: y"}, &Task5Input::yO},
    {{"U", "kV", "rated phase-to-phase voltage"}, &Task5Input::U},
    {{"rF", "m", "radius of the phase conductors"}, &Task5Input::rF},
    {{"rO", "m", "radius of the earth wire"}, &Task5Input::rO},
    {{"d", "m", "distance between calculation points"}, &Task5Input::d},
};

constexpr Field<Task6Input> TwoLineFields[] = {
    {{"x1A", "m", "line 1, phase A: x of the bundle centre"}, &Task6Input::x1A},
    {{"y1A", "m", "line 1, phase A: y of the bundle centre"}, &Task6Input::y1A},
    {{"x1B", "m", "line 1, phase B: x of the bundle centre"}, &Task6Input::x1B},
    {{"y1B", "m", "line 1, phase B: y of the bundle centre"}, &Task6Input::y1B},
    {{"x1C", "m", "line 1, phase C: x of the bundle centre"}, &Task6Input::x1C},
    {{"y1C", "m", "line 1, phase C: y of the bundle centre"}, &Task6Input::y1C},
    {{"x2A", "m", "line 2, phase A: x of the phase conductor"}, &Task6Input::x2A},
    {{"y2A", "m", "line 2, phase A: y of the phase conductor"}, &Task6Input::y2A},
    {{"x2B", "m", "line 2, phase B: x of the phase conductor"}, &Task6Input::x2B},
    {{"y2B", "m", "line 2, phase B: y of the phase conductor"}, &Task6Input::y2B},
    {{"x2C", "m", "line 2, phase C: x of the phase conductor"}, &Task6Input::x2C},
    {{"y2C", "m", "line 2, phase C: y of the phase conductor"}, &Task6Input::y2C},
    {{"xO", "m", "earth wire: x"}, &Task6Input::xO},
    {{"yO", "m", "earth wire: y"}, &Task6Input::yO},
    {{"U1", "kV", "line 1: rated phase-to-phase voltage"}, &Task6Input::U1},
    {{"r1", "m", "line 1: radius of each sub-conductor"}, &Task6Input::r1},
    {{"U2", "kV", "line 2: rated phase-to-phase voltage"}, &Task6Input::U2},
    {{"r2", "m", "line 2: radius of the phase conductors"}, &Task6Input::r2},
    {{"rO", "m", "radius of the earth wires"}, &Task6Input::rO},
    {{"d", "m", "distance between calculation points"}, &Task6Input::d},
    {{"a", "m", "line 1: side of the triangular bundle"}, &Task6Input::a},
};

template <typename Input>
std::vector<InputName> NamesOf(std::span<const Field<Input>> fields)
{
    std::vector<InputName> names;
    for (const Field<Input>& field : fields)
        names.push_back(field.input);
    return names;
}

template <typename Input>
Input Filled(std::span<const Field<Input>> fields, std::span<const double> values)
{
    Input input;
    for (std::size_t i = 0; i < fields.size(); ++i)
        input.*fields[i].member = values[i];
    return input;
}

Computation RunM52(std::span<const double> values, int variant)
{
    Computation run;
    run.result = tasks::RunTask1(Filled(SingleLineFields, values), variant, run.chart);
    return run;
}

Computation RunY52(std::span<const double> values, int)
{
    Computation run;
    run.result = tasks::RunTask2(Filled(BundledLineFields, values), run.chart);
    return run;
}

Computation RunU45P(std::span<const double> values, int)
{
    Computation run;
    run.result = tasks::RunTask3(Filled(BundledLineFields, values), run.chart);
    return run;
}

Computation RunS24S(std::span<const double> values, int)
{
    Computation run;
    run.result = tasks::RunTask4(Filled(SingleLineFields, values), run.chart);
    return run;
}

Computation RunD24S(std::span<const double> values, int variant)
{
    Computation run;
    run.result = tasks::RunTask5(Filled<Task5Input>(D24SFields, values), variant, run.chart);
    return run;
}

Computation RunTwoLines(std::span<const double> values, int variant)
{
    Computation run;
    run.result = tasks::RunTask6(Filled<Task6Input>(TwoLineFields, values), variant,
                                 run.chart, run.statesChart);
    return run;
}

}  // namespace

const std::vector<Exercise>& Exercises()
{
    static const std::vector<Exercise> exercises = {
        {1, "tower M52, double-circuit line; the right circuit entered, the left one mirrored", 2, false,
         NamesOf(SingleLineFields), RunM52, {5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5}},
        {2, "tower Y52, single circuit in bundles of two, earth wire mirrored to the left", 0, false,
         NamesOf(BundledLineFields), RunY52, {-10, 20, 0, 20, 10, 20, 6, 27, 400, 0.01, 0.01, 1, 0.4}},
        {3, "tower U45P, single circuit in square bundles of four, earth wire mirrored to the left", 0, false,
         NamesOf(BundledLineFields), RunU45P, {-10, 20, 0, 20, 10, 20, 6, 27, 400, 0.01, 0.01, 0.5, 0.4}},
        {4, "tower S24S, single circuit, one earth wire", 0, false, NamesOf(SingleLineFields), RunS24S,
         {3, 20, 4, 15, -4, 15, 0, 25, 220, 0.01, 0.01, 1}},
        {5, "tower D24S, double-circuit line, both circuits entered, one earth wire", 2, false,
         NamesOf<Task5Input>(D24SFields), RunD24S,
         {-5, 20, -7, 16, -5, 12, 5, 20, 7, 16, 5, 12, 0, 25, 220, 0.01, 0.005, 0.5}},
        {6, "tower M52, two double-circuit lines, line 1 above line 2; the right circuits entered", 4, true,
         NamesOf<Task6Input>(TwoLineFields), RunTwoLines,
         {6, 30, 8, 25, 6, 20, 7, 12, 5, 15, 3, 12, 4, 36, 400, 0.014, 110, 0.01, 0.008, 0.5, 0.4}},
    };
    return exercises;
}

std::string VariantChoice(const Exercise& exercise)
{
    if (exercise.variantCount == 2)
        return "1 or 2";
    return "1 to " + std::to_string(exercise.variantCount);
}

const Exercise* FindExercise(int number)
{
    const auto& exercises = Exercises();
    const auto found = std::find_if(exercises.begin(), exercises.end(),
                                    [number](const Exercise& exercise) { return exercise.number == number; });
    return found == exercises.end() ? nullptr : &*found;
}

}  // namespace cli
