#include "engine/matrix_inversion.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// A matrix in InvertMatrix's 1-based, column-by-column storage, filled from rows written as in print.
std::vector<double> Storage(const std::vector<std::vector<double>>& rows)
{
    const int n = static_cast<int>(rows.size());
    std::vector<double> a(static_cast<std::size_t>(1 + n * n), 0.0);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            a[static_cast<std::size_t>(i + n * (j - 1))] = rows[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)];
    return a;
}

double At(const std::vector<double>& a, int n, int i, int j)
{
    return a[static_cast<std::size_t>(i + n * (j - 1))];
}

// Largest deviation of original × inverse from the identity.
double IdentityError(const std::vector<double>& original, const std::vector<double>& inverse, int n)
{
    double worst = 0.0;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            double sum = 0.0;
            for (int m = 1; m <= n; ++m)
                sum += At(original, n, i, m) * At(inverse, n, m, j);
            worst = std::max(worst, std::abs(sum - (i == j ? 1.0 : 0.0)));
        }
    }
    return worst;
}

TEST(InvertMatrix, SingleElementBecomesItsReciprocal)
{
    std::vector<double> a = {99.0, 4.0};
    InvertMatrix(a, 1);
    EXPECT_EQ(a[1], 0.25);
    EXPECT_EQ(a[0], 99.0) << "position 0 is not part of the matrix";
}

struct InversionCase {
    const char* name;
    std::vector<std::vector<double>> rows;
    friend void PrintTo(const InversionCase& c, std::ostream* os) { *os << c.name; }
};

class InvertsExactly : public testing::TestWithParam<InversionCase> {};

// Off-diagonal pivots exercise the interchanges and their undoing; a sign-permuted result fails here.
TEST_P(InvertsExactly, ProductWithOriginalIsIdentity)
{
    const auto original = Storage(GetParam().rows);
    auto inverse = original;
    const int n = static_cast<int>(GetParam().rows.size());
    InvertMatrix(inverse, n);
    EXPECT_LT(IdentityError(original, inverse, n), 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Matrices, InvertsExactly,
    testing::Values(
        InversionCase{"permutation", {{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}},
        InversionCase{"pivotInLastRowAndColumn", {{1, 2, 3}, {4, 5, 6}, {7, 8, 19}}},
        InversionCase{"negativeLargestElement", {{2, -9, 1, 0}, {1, 3, -7, 2}, {0, 1, 2, -8}, {5, 0, 1, 1}}},
        InversionCase{"equalModuliCompete", {{1, 3, 3}, {3, 1, 3}, {3, 3, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(InvertMatrix, PermutationInverseIsItsTransposeExactly)
{
    auto a = Storage({{0, 0, 1}, {1, 0, 0}, {0, 1, 0}});
    InvertMatrix(a, 3);
    EXPECT_EQ(a, Storage({{0, 1, 0}, {0, 0, 1}, {1, 0, 0}}));
}

TEST(InvertMatrix, SymmetricMatrixGivesSymmetricInverse)
{
    const auto original = Storage({{4, 1, 0.5, 0.2}, {1, 5, 0.3, 0.1}, {0.5, 0.3, 6, 0.7}, {0.2, 0.1, 0.7, 3}});
    auto a = original;
    InvertMatrix(a, 4);
    for (int i = 1; i <= 4; ++i)
        for (int j = 1; j <= 4; ++j)
            EXPECT_NEAR(At(a, 4, i, j), At(a, 4, j, i), 1e-15);
    EXPECT_LT(IdentityError(original, a, 4), 1e-14);
}

// Step 1 pivots on 4 at (1, 1) and eliminates; the lower-right 2 × 2 block is then all zero, so step 2
// stops before scaling and leaves the half-transformed matrix.
TEST(InvertMatrix, ZeroPivotStopsAfterTheFirstCompleteStep)
{
    auto a = Storage({{4, 2, 2}, {2, 1, 1}, {2, 1, 1}});
    InvertMatrix(a, 3);
    EXPECT_EQ(a, Storage({{0.25, 0.5, 0.5}, {-0.5, 0, 0}, {-0.5, 0, 0}}));
}

TEST(InvertMatrix, AllZeroMatrixIsLeftAsItIs)
{
    auto a = Storage({{0, 0}, {0, 0}});
    InvertMatrix(a, 2);
    EXPECT_EQ(a, Storage({{0, 0}, {0, 0}}));
}

TEST(InvertMatrix, OrderOutsideTheWorkArraysLeavesStorageUntouched)
{
    for (int n : {0, -1, 40, 1000}) {
        std::vector<double> a(1 + 40 * 40, 2.0);
        const auto before = a;
        InvertMatrix(a, n);
        EXPECT_EQ(a, before) << "n = " << n;
    }
    std::vector<double> tooShort(1 + 3 * 3 - 1, 1.0);
    const auto before = tooShort;
    InvertMatrix(tooShort, 3);
    EXPECT_EQ(tooShort, before);
}

TEST(InvertMatrix, LargestOrderInverts)
{
    const int n = 39;
    std::vector<double> a(1 + n * n);
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            a[static_cast<std::size_t>(i + n * (j - 1))] = i == j ? 10.0 + i : 1.0 / (i + j);
    const auto original = a;
    InvertMatrix(a, n);
    EXPECT_LT(IdentityError(original, a, n), 1e-13);
}

// A lecturer's own line goes up to 120 wires: the large inversion is the same scheme, so up to the
// exercises' order it gives the same bits, and beyond it a true inverse; the exercises' routine still
// refuses what its work arrays cannot hold.
TEST(InvertLargeMatrix, SameBitsAsInvertMatrixAndInvertsUpTo120)
{
    auto fill = [](int n) {
        std::vector<double> a(static_cast<std::size_t>(1 + n * n));
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                a[static_cast<std::size_t>(i + n * (j - 1))] = i == j ? 1.0 + (i % 7) : 1.0 / (i + 2 * j);
        return a;
    };
    auto small = fill(39);
    auto viaLarge = small;
    InvertMatrix(small, 39);
    InvertLargeMatrix(viaLarge, 39);
    EXPECT_EQ(small, viaLarge);

    for (const int n : {40, MaxLargeMatrixOrder}) {
        const auto original = fill(n);
        auto a = original;
        InvertMatrix(a, n);
        EXPECT_EQ(a, original) << n;
        InvertLargeMatrix(a, n);
        EXPECT_LT(IdentityError(original, a, n), 1e-12) << n;
    }
    auto tooLarge = fill(MaxLargeMatrixOrder + 1);
    const auto before = tooLarge;
    InvertLargeMatrix(tooLarge, MaxLargeMatrixOrder + 1);
    EXPECT_EQ(tooLarge, before);
}

// The scheme written out plainly, one element at a time, as the pivot rule states it: the program's pivot
// search, which takes a column's largest modulus first, must pick the very same pivots, ties and
// non-finite entries included, and so give the same bits.
void PlainInversion(std::vector<double>& a, int n)
{
    auto at = [&](int i, int j) -> double& { return a[static_cast<std::size_t>(i + n * (j - 1))]; };
    std::vector<int> rowOf(static_cast<std::size_t>(n + 1)), columnOf(static_cast<std::size_t>(n + 1));
    for (int k = 1; k <= n; ++k) {
        double pivot = at(k, k);
        int p = k, q = k;
        for (int j = k; j <= n; ++j)
            for (int i = k; i <= n; ++i)
                if (std::abs(pivot) - std::abs(at(i, j)) < 0)
                    pivot = at(i, j), p = i, q = j;
        rowOf[static_cast<std::size_t>(k)] = p, columnOf[static_cast<std::size_t>(k)] = q;
        for (int c = 1; c <= n && p > k; ++c) {
            const double hold = -at(k, c);
            at(k, c) = at(p, c), at(p, c) = hold;
        }
        for (int r = 1; r <= n && q > k; ++r) {
            const double hold = -at(r, k);
            at(r, k) = at(r, q), at(r, q) = hold;
        }
        if (pivot == 0.0)
            return;
        for (int i = 1; i <= n; ++i)
            if (i != k)
                at(i, k) = at(i, k) / (-pivot);
        for (int i = 1; i <= n; ++i)
            for (int j = 1; j <= n; ++j)
                if (i != k && j != k)
                    at(i, j) = at(i, k) * at(k, j) + at(i, j);
        for (int j = 1; j <= n; ++j)
            if (j != k)
                at(k, j) = at(k, j) / pivot;
        at(k, k) = 1.0 / pivot;
    }
    for (int k = n - 1; k >= 1; --k) {
        const int p = rowOf[static_cast<std::size_t>(k)], q = columnOf[static_cast<std::size_t>(k)];
        for (int r = 1; r <= n && p > k; ++r) {
            const double hold = at(r, k);
            at(r, k) = -at(r, p), at(r, p) = hold;
        }
        for (int c = 1; c <= n && q > k; ++c) {
            const double hold = at(k, c);
            at(k, c) = -at(q, c), at(q, c) = hold;
        }
    }
}

TEST(InvertLargeMatrix, PicksThePivotsOfThePlainScanTiesAndNonFiniteEntriesIncluded)
{
    // Entries from a few values, so that equal moduli meet often, with a sprinkle of infinities and NaNs.
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::array<double, 10> values = {-2.0, -1.0, 0.0, 1.0, 2.0, 2.0, -3.0, 3.0, 0.5, -0.5};
    unsigned seed = 7;
    auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) & 0x7fff; };
    for (int trial = 0; trial < 200; ++trial) {
        const int n = 1 + static_cast<int>(next() % 23);
        std::vector<double> a(static_cast<std::size_t>(1 + n * n));
        for (std::size_t e = 1; e < a.size(); ++e) {
            const unsigned pick = next() % 200;
            a[e] = trial % 4 == 3 && pick == 0 ? inf : trial % 4 == 3 && pick == 1 ? nan : values[pick % values.size()];
        }
        std::vector<double> plain = a;
        PlainInversion(plain, n);
        InvertLargeMatrix(a, n);
        // The same bits, but for the sign a NaN happens to carry.
        for (std::size_t e = 1; e < a.size(); ++e)
            ASSERT_TRUE(std::isnan(a[e]) ? std::isnan(plain[e])
                                         : std::bit_cast<std::uint64_t>(a[e]) == std::bit_cast<std::uint64_t>(plain[e]))
                << "trial " << trial << " element " << e << ": " << a[e] << " against " << plain[e];
    }
}

// An infinite coefficient behaves as the limit: its wire takes no part in the inverse.
TEST(InvertMatrix, InfiniteEntryGivesTheLimitingInverse)
{
    auto a = Storage({{std::numeric_limits<double>::infinity(), 1}, {1, 2}});
    InvertMatrix(a, 2);
    EXPECT_EQ(a, Storage({{0, 0}, {0, 0.5}}));
}

TEST(InvertMatrix, NotANumberSpreadsWithoutStopping)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& rows : std::vector<std::vector<std::vector<double>>>{
             {{nan, 1}, {1, 2}}, {{nan, nan}, {nan, nan}}, {{-inf, inf}, {inf, -inf}}}) {
        auto a = Storage(rows);
        InvertMatrix(a, 2);
        EXPECT_TRUE(std::isnan(At(a, 2, 2, 2)));
    }
}

}  // namespace
}  // namespace engine
