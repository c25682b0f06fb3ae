#pragma once

// One phase arrangement or operating state solved on the inverted potential matrix of its computation:
//   q        the conductors' reduced charges, q = P⁻¹·V
//   profile  |Ex| and |Ey| at the 100 calculation points
//   maximum  the largest |Ey| of the profile

#include <string>

#include "engine/conductor_system.h"
#include "engine/field.h"
#include "exercises/exercise_result.h"

namespace exercises {

struct FieldCase {
    engine::ChargeVector q;
    engine::FieldProfile profile;
    double maximum = 0.0;
};

// What every case of one computation shares: the conductors, their potential-coefficient matrix inverted
// once, and the field factors of the calculation points s apart. The system must outlive the solver.
class CaseSolver {
public:
    CaseSolver(const engine::ConductorSystem& system, double s);

    // The charges that hold the conductors at V (summed over the system's energised blocks) and their field.
    FieldCase Solve(const engine::PotentialVector& V) const;

    // The field of charges given as they are.
    FieldCase FieldOf(engine::ChargeVector q) const;

private:
    const engine::ConductorSystem& system_;
    engine::PotentialMatrix inverse_;
    engine::FieldGeometry geometry_;
};

// Appends the case's profile and maximum to the result under `name`.
void AddCase(ExerciseResult& result, std::string name, const FieldCase& fieldCase);

}  // namespace exercises
