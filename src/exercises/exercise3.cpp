/*
 * Fills the settings record for four-conductor bundles and delegates the whole run to
 * RunSingleCircuit, with the square's side as a separate argument.
 */
#include "exercises/exercise3.h"

#include "exercises/single_circuit.h"

namespace exercises {

ExerciseResult RunExercise3(const Exercise3Input& input, CWykres& chart)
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

}  // namespace exercises
