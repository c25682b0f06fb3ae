/*
 * Describes exercise 2 in a constant record and leaves the work to RunSingleCircuit, passing
 * input.d separately as the spacing within each pair.
 */
#include "tasks/task2.h"

#include "tasks/single_circuit.h"

namespace tasks {

ExerciseResult RunTask2(const Task2Input& input, CWykres& chart)
{
    const SingleCircuitExercise y52{
        .number = 2,
        .bundleSize = 2,
        .earthWires = 2,
        .conductorFormat = engine::ConductorFormat::Full,
        .yHeadroom = 2,
        .penStyle = platform::DotPen,
    };
    return RunSingleCircuit(y52, input, input.d, chart);
}

}  // namespace tasks
