/*
 * Runs exercise 4 through RunSingleCircuit from a constant record; the spacing passed is 0.0,
 * because a bundle of one conductor has none.
 */
#include "tasks/task4.h"

#include "tasks/single_circuit.h"

namespace tasks {

ExerciseResult RunTask4(const Task4Input& input, CWykres& chart)
{
    const SingleCircuitExercise s24s{
        .number = 4,
        .bundleSize = 1,
        .earthWires = 1,
        .conductorFormat = engine::ConductorFormat::Short,
        .yHeadroom = 1,
        .penStyle = platform::SolidPen,
    };
    return RunSingleCircuit(s24s, input, 0.0, chart);
}

}  // namespace tasks
