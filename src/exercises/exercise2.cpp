/*
 * Describes the exercise in one settings record and leaves the computation, report and chart to
 * RunSingleCircuit; the sub-conductor spacing is passed separately.
 */
#include "exercises/exercise2.h"

#include "exercises/single_circuit.h"

namespace exercises {

ExerciseResult RunExercise2(const Exercise2Input& input, CWykres& chart)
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

}  // namespace exercises
