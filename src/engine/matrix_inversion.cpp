#include "engine/matrix_inversion.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace engine {

namespace {

// pivotRow[k] and pivotColumn[k]: where the pivot of step k was found (index 0 unused); both hold at
// least n + 1 entries.
void Invert(std::span<double> a, int n, std::span<int> pivotRow, std::span<int> pivotColumn)
{
    auto at = [a, n](int i, int j) -> double& { return a[static_cast<std::size_t>(i + n * (j - 1))]; };

    for (int k = 1; k <= n; ++k) {
        // Pivot: the element of largest modulus in the remaining block, scanned column by column;
        // only a strictly larger modulus replaces the candidate. Within a column that is the first
        // element of the column's largest modulus, when that is larger than the candidate's; the
        // column's largest is found in four interleaved runs, as their largest is the same.
        double largest = std::abs(at(k, k));
        int p = k;
        int q = k;
        const int rows = n - k + 1;
        for (int j = k; j <= n; ++j) {
            const double* column = &at(k, j);
            double run[4] = {-1.0, -1.0, -1.0, -1.0};
            int r = 0;
            for (; r + 4 <= rows; r += 4) {
                for (int lane = 0; lane < 4; ++lane) {
                    const double v = std::abs(column[r + lane]);
                    run[lane] = v > run[lane] ? v : run[lane];
                }
            }
            for (; r < rows; ++r) {
                const double v = std::abs(column[r]);
                run[0] = v > run[0] ? v : run[0];
            }
            const double firstPair = run[0] > run[1] ? run[0] : run[1];
            const double secondPair = run[2] > run[3] ? run[2] : run[3];
            const double columnLargest = firstPair > secondPair ? firstPair : secondPair;
            if (columnLargest > largest) {
                int first = 0;
                while (std::abs(column[first]) != columnLargest)
                    ++first;
                largest = columnLargest;
                p = k + first;
                q = j;
            }
        }
        const double pivot = at(p, q);
        pivotRow[static_cast<std::size_t>(k)] = p;
        pivotColumn[static_cast<std::size_t>(k)] = q;

        // Bring the pivot to (k, k). The negations are undone, with the interchanges, at the end.
        if (p > k) {
            for (int c = 1; c <= n; ++c) {
                const double hold = -at(k, c);
                at(k, c) = at(p, c);
                at(p, c) = hold;
            }
        }
        if (q > k) {
            for (int r = 1; r <= n; ++r) {
                const double hold = -at(r, k);
                at(r, k) = at(r, q);
                at(r, q) = hold;
            }
        }

        if (pivot == 0.0)
            return;

        for (int i = 1; i <= n; ++i) {
            if (i != k)
                at(i, k) = at(i, k) / (-pivot);
        }
        // a(i, j) = a(i, k)·a(k, j) + a(i, j) off row and column k, column by column down contiguous storage;
        // row and column k stay as they are until the step's last two loops.
        const double* columnK = &at(1, k);
        for (int j = 1; j <= n; ++j) {
            if (j == k)
                continue;
            double* column = &at(1, j);
            const double kj = column[k - 1];
            for (int i = 0; i < k - 1; ++i)
                column[i] = columnK[i] * kj + column[i];
            for (int i = k; i < n; ++i)
                column[i] = columnK[i] * kj + column[i];
        }
        for (int j = 1; j <= n; ++j) {
            if (j != k)
                at(k, j) = at(k, j) / pivot;
        }
        at(k, k) = 1.0 / pivot;
    }

    // Undo the interchanges in reverse order: a row interchange by a column interchange and vice versa.
    for (int k = n - 1; k >= 1; --k) {
        const int p = pivotRow[static_cast<std::size_t>(k)];
        if (p > k) {
            for (int r = 1; r <= n; ++r) {
                const double hold = at(r, k);
                at(r, k) = -at(r, p);
                at(r, p) = hold;
            }
        }
        const int q = pivotColumn[static_cast<std::size_t>(k)];
        if (q > k) {
            for (int c = 1; c <= n; ++c) {
                const double hold = at(k, c);
                at(k, c) = -at(q, c);
                at(q, c) = hold;
            }
        }
    }
}

// Inverts a matrix of order n with work arrays for orders up to MaxOrder; leaves storage that does not
// hold such a matrix untouched.
template <int MaxOrder>
void InvertUpTo(std::span<double> a, int n)
{
    if (n < 1 || n > MaxOrder || a.size() < static_cast<std::size_t>(1 + n * n))
        return;
    std::array<int, MaxOrder + 1> pivotRow{};
    std::array<int, MaxOrder + 1> pivotColumn{};
    Invert(a, n, pivotRow, pivotColumn);
}

}  // namespace

void InvertMatrix(std::span<double> a, int n)
{
    InvertUpTo<MaxMatrixOrder>(a, n);
}

void InvertLargeMatrix(std::span<double> a, int n)
{
    InvertUpTo<MaxLargeMatrixOrder>(a, n);
}

}  // namespace engine
