/*
 * Fills in the record that sets exercise 3 apart and passes it to RunSingleCircuit, with input.d
 * as the side of the bundle.
 */
#include "tasks/task3.h"

#include "tasks/single_circuit.h"

namespace tasks {

ExerciseResult RunTask3(const Task3Input& input, CWykres& chart)
{
    const SingleCircuitExercise u45p{
        .number = 3,
        .bundleSize = 4,
        .earthWires = 2,
        .conductorFormat = engine::ConductorFormat::Short,
        .yHeadroom = 1,
        .penStyle = platform::SolidPen,
    };
    return RunSingleCircuit(u45p, input, input.d, chart);
}

}  // namespace tasks
