#include "engine/cholesky.h"

#include <cmath>
#include <cstddef>

// The inner loops run over contiguous rows with no sum to reorder, so that the compiler computes them
// several elements at a time with exactly the roundings of the loop as written (no fused multiply-add).

namespace engine {
namespace {

// U is kept as its upper triangle, row by row, row i holding U(i, i) … U(i, n − 1): U(i, j) lies at
// RowOffset(n, i) + j.
std::size_t RowOffset(std::size_t n, std::size_t i)
{
    return i * n - i * (i + 1) / 2;
}

}  // namespace

CholeskyFactor::CholeskyFactor(const PotentialMatrix& P)
    : n_(P.order()), u_(static_cast<std::size_t>(n_) * static_cast<std::size_t>(n_ + 1) / 2)
{
    const auto n = static_cast<std::size_t>(n_);
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i; j < n; ++j)
            u_[RowOffset(n, i) + j] = P(static_cast<int>(i) + 1, static_cast<int>(j) + 1);
    }
    // Row k of U from what rows 0 … k − 1 left of row k of P: its pivot, and the row divided by it.
    auto finishRow = [&](std::size_t k) {
        double* rowK = &u_[RowOffset(n, k)];
        const double pivot = std::sqrt(rowK[k]);
        rowK[k] = pivot;
#pragma omp simd
        for (std::size_t j = k + 1; j < n; ++j)
            rowK[j] /= pivot;
    };
    // Rows k and k + 1 finished, then their outer products taken from the upper triangle of the rows
    // below in one pass, the row k's before the row k + 1's in every element, as one row at a time would.
    std::size_t k = 0;
    for (; k + 1 < n; k += 2) {
        const double* rowK = &u_[RowOffset(n, k)];
        double* rowNext = &u_[RowOffset(n, k + 1)];
        finishRow(k);
        const double factorNext = rowK[k + 1];
#pragma omp simd
        for (std::size_t j = k + 1; j < n; ++j)
            rowNext[j] -= factorNext * rowK[j];
        finishRow(k + 1);
        for (std::size_t i = k + 2; i < n; ++i) {
            const double factor = rowK[i];
            const double factorOfNext = rowNext[i];
            double* rowI = &u_[RowOffset(n, i)];
#pragma omp simd
            for (std::size_t j = i; j < n; ++j)
                rowI[j] = (rowI[j] - factor * rowK[j]) - factorOfNext * rowNext[j];
        }
    }
    if (k < n)
        finishRow(k);
}

namespace {

// The two sweeps of a solve for m right-hand sides side by side; `Sides`, when not 0, is m known to the
// compiler, which then keeps a row of them in registers (two, the real and imaginary parts of a phasing's
// potentials, is the common case).
template <std::size_t Sides>
void Sweep(const std::vector<double>& u, std::size_t n, double* B, std::size_t count)
{
    const std::size_t m = Sides > 0 ? Sides : count;
    // Uᵀ·Y = B, from the first row down: row k of U is column k of Uᵀ.
    for (std::size_t k = 0; k < n; ++k) {
        const double* rowK = &u[RowOffset(n, k)];
        double* bK = &B[k * m];
#pragma omp simd
        for (std::size_t r = 0; r < m; ++r)
            bK[r] /= rowK[k];
        for (std::size_t j = k + 1; j < n; ++j) {
            const double factor = rowK[j];
            double* bJ = &B[j * m];
#pragma omp simd
            for (std::size_t r = 0; r < m; ++r)
                bJ[r] -= factor * bK[r];
        }
    }
    // U·X = Y, from the last row up.
    for (std::size_t k = n; k-- > 0;) {
        const double* rowK = &u[RowOffset(n, k)];
        double* bK = &B[k * m];
        for (std::size_t j = k + 1; j < n; ++j) {
            const double factor = rowK[j];
            const double* bJ = &B[j * m];
#pragma omp simd
            for (std::size_t r = 0; r < m; ++r)
                bK[r] -= factor * bJ[r];
        }
#pragma omp simd
        for (std::size_t r = 0; r < m; ++r)
            bK[r] /= rowK[k];
    }
}

}  // namespace

void CholeskyFactor::Solve(std::span<double> B, int count) const
{
    const auto n = static_cast<std::size_t>(n_);
    if (count < 1 || B.size() != n * static_cast<std::size_t>(count))
        return;
    if (count == 2)
        Sweep<2>(u_, n, B.data(), 2);
    else
        Sweep<0>(u_, n, B.data(), static_cast<std::size_t>(count));
}

ChargeVector SolveCharges(const CholeskyFactor& P, const PotentialVector& V)
{
    const auto n = static_cast<std::size_t>(P.order());
    std::vector<double> B(2 * n);
    for (std::size_t i = 0; i < n && i < V.size(); ++i) {
        B[2 * i] = V[i].re;
        B[2 * i + 1] = V[i].im;
    }
    P.Solve(B, 2);
    ChargeVector q(n);
    for (std::size_t i = 0; i < n; ++i)
        q[i] = {B[2 * i], B[2 * i + 1]};
    return q;
}

}  // namespace engine
