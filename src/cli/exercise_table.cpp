/*
 * Runs an exercise into charts of its own and words its choice of variants.
 */
#include "cli/exercise_table.h"

namespace cli {

Computation Compute(const Exercise& exercise, std::span<const double> values, int variant)
{
    Computation run;
    // The exercise fills both charts in place.
    run.result = exercise.run(values, variant, run.chart, run.statesChart);
    return run;
}

std::string VariantChoice(const Exercise& exercise)
{
    if (exercise.variantCount == 2)
        return "1 or 2";
    return "1 to " + std::to_string(exercise.variantCount);
}

}  // namespace cli
