/*
 * Solves the field of one case: the potential matrix is built and inverted once, each case's
 * charges come from that inverse and its voltages, and the profile and its maximum follow from the
 * charges, which FieldOfCharges also takes directly.
 */
#include "tasks/field_case.h"

#include <utility>

namespace tasks {

engine::PotentialMatrix InvertedPotentialMatrix(const engine::ConductorSystem& system)
{
    engine::PotentialMatrix matrix = engine::BuildPotentialMatrix(system);
    matrix.Invert();
    return matrix;
}

FieldCase SolveCase(const engine::ConductorSystem& system, const engine::PotentialMatrix& inverse,
                    const engine::PotentialVector& V, double s)
{
    return FieldOfCharges(
        system, engine::ComputeCharges(inverse, V, system.phaseConductorCount, system.secondCircuitOffset), s);
}

FieldCase FieldOfCharges(const engine::ConductorSystem& system, engine::ChargeVector q, double s)
{
    FieldCase fieldCase{std::move(q), {}, 0.0};
    // Works from fieldCase.q, because q itself was moved from on the line above.
    fieldCase.profile = engine::ComputeFieldProfile(system, fieldCase.q, s);
    fieldCase.maximum = engine::ProfileMaximum(fieldCase.profile);
    return fieldCase;
}

void AddCase(ExerciseResult& result, std::string name, const FieldCase& fieldCase)
{
    result.cases.push_back({std::move(name), fieldCase.profile, fieldCase.maximum});
}

}  // namespace tasks
