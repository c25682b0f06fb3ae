#pragma once

// The potential coefficients P of a line, factored once so that P·q = V is solved for any number of
// potentials V. P is symmetric and positive definite (the energy of any set of charges on the wires is
// positive), so it factors as P = Uᵀ·U with U upper triangular (Cholesky): n³/6 multiplications, no pivot
// search, and each solve then two triangular sweeps of n² each. A lecturer's own line is solved this way;
// the exercises keep their Gauss-Jordan inverse (matrix_inversion.h), whose rounding their reports show.
//
// A matrix that is not positive definite (which no line that passes the line check gives) yields
// non-finite charges, never undefined behaviour.

#include <span>
#include <vector>

#include "engine/conductor_system.h"
#include "engine/field.h"

namespace engine {

class CholeskyFactor {
public:
    explicit CholeskyFactor(const PotentialMatrix& P);

    int order() const { return n_; }

    // Solves P·X = B in place for `count` right-hand sides side by side: B holds n rows of `count` values,
    // row i (from 0) the i-th value of each right-hand side, and must hold n·count values (nothing is done
    // otherwise).
    void Solve(std::span<double> B, int count) const;

private:
    int n_ = 0;
    std::vector<double> u_;  // U's upper triangle row by row, n·(n + 1)/2 values
};

// The charges q with P·q = V, V holding every wire's potential (a wire beyond V's end at 0).
ChargeVector SolveCharges(const CholeskyFactor& P, const PotentialVector& V);

}  // namespace engine
