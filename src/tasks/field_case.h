#pragma once

// One phase arrangement or operating state solved on the inverted potential matrix of its computation:
//   q        the conductors' reduced charges, q = P⁻¹·V
//   profile  |Ex| and |Ey| at the 100 calculation points
//   maximum  the largest |Ey| of the profile

#include <string>

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "tasks/exercise_result.h"

namespace tasks {

struct FieldCase {
    engine::ChargeVector q;
    engine::FieldProfile profile;
    double maximum = 0.0;
};

// The system's potential-coefficient matrix, inverted once for all cases of a computation.
engine::PotentialMatrix InvertedPotentialMatrix(const engine::ConductorSystem& system);

// The charges that hold the conductors at V (summed over the system's energised blocks) and their field
// along the profile with step s.
FieldCase SolveCase(const engine::ConductorSystem& system, const engine::PotentialMatrix& inverse,
                    const engine::PotentialVector& V, double s);

// The field of charges given as they are, with step s.
FieldCase FieldOfCharges(const engine::ConductorSystem& system, engine::ChargeVector q, double s);

// Appends the case's profile and maximum to the result under `name`.
void AddCase(ExerciseResult& result, std::string name, const FieldCase& fieldCase);

}  // namespace tasks
