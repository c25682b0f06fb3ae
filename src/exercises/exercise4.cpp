/*
 * Runs the shared single-circuit computation with one conductor per phase; the spacing argument is
 * 0.0 because a single conductor has none.
 */
#include "exercises/exercise4.h"

#include "exercises/single_circuit.h"

namespace exercises {

ExerciseResult RunExercise4(const Exercise4Input& input, CWykres& chart)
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

}  // namespace exercises
