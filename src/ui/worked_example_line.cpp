#include "ui/worked_example_line.h"

#include "exercises/exercise1.h"
#include "exercises/exercise_inputs.h"

namespace {

// The position mirrored in the tower's axis.
line::Position Mirrored(line::Position position)
{
    return {-position.x, position.y};
}

}  // namespace

// Exercise 1 takes the right circuit and one earth wire, and mirrors them to the left; variant 1 keeps
// the phases in the mirror image where they are on the right.
line::Line WorkedExampleLine()
{
    const exercises::Exercise1Input m52 =
        exercises::Filled(exercises::LineFields, exercises::FindExercise(1)->workedExample);
    const line::Circuit right = {.name = "Tor prawy",
                                 .voltage = m52.U,
                                 .radius = m52.r,
                                 .positions = {{{m52.xA, m52.yA}, {m52.xB, m52.yB}, {m52.xC, m52.yC}}}};
    line::Circuit left = right;
    left.name = "Tor lewy";
    for (line::Position& position : left.positions)
        position = Mirrored(position);
    const line::EarthWire earthWire = {.position = {m52.xg, m52.yg}, .radius = m52.rg};

    line::Line example;
    example.title = "Słup M52, dwa tory 220 kV";
    example.step = m52.s;
    example.circuits = {right, left};
    example.earthWires = {earthWire, {.position = Mirrored(earthWire.position), .radius = earthWire.radius}};
    return example;
}
