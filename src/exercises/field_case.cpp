/*
 * Inverts one computation's matrix once, then turns each voltage vector into charges, the charges
 * into a field profile, and the profile into its maximum.
 */
#include "exercises/field_case.h"

#include <utility>

namespace exercises {

CaseSolver::CaseSolver(const engine::ConductorSystem& system, double s)
    : system_(system), inverse_(engine::BuildPotentialMatrix(system)), geometry_(system, s)
{
    // Until here inverse_ holds the matrix itself; Solve relies on the inversion being done.
    inverse_.Invert();
}

FieldCase CaseSolver::Solve(const engine::PotentialVector& V) const
{
    return FieldOf(engine::ComputeCharges(inverse_, V, system_.phaseConductorCount, system_.secondCircuitOffset));
}

FieldCase CaseSolver::FieldOf(engine::ChargeVector q) const
{
    FieldCase fieldCase{std::move(q), {}, 0.0};
    // Reads fieldCase.q, as the parameter q has been moved from.
    fieldCase.profile = geometry_.Profile(fieldCase.q);
    fieldCase.maximum = engine::ProfileMaximum(fieldCase.profile);
    return fieldCase;
}

void AddCase(ExerciseResult& result, std::string name, const FieldCase& fieldCase)
{
    result.cases.push_back({std::move(name), fieldCase.profile, fieldCase.maximum});
}

}  // namespace exercises
