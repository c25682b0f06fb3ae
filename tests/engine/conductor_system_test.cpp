/*
 * Builds small sets of wires over the ground and checks where they stand, how many fit and which
 * potential coefficients follow from them. Wires are appended one by one or as bundles, may then
 * be mirrored in the line x = 0, and the finished system is turned into a matrix that can be
 * inverted in place. Order matters throughout: wires are numbered from 1 as appended, and the
 * matrix rows, the mirrored side and its offset all refer to those numbers.
 */
#include "engine/conductor_system.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

// Lists the wires in index order, so that a test checks places and numbering together. Indices run
// from 1 to size() inclusive.
std::vector<std::pair<double, double>> Positions(const ConductorSystem& system)
{
    std::vector<std::pair<double, double>> positions;
    for (int i = 1; i <= system.size(); ++i)
        positions.emplace_back(system(i).x, system(i).y);
    return positions;
}

// The diagonal coefficient is ln(2h/r): 2 · 10 / 0.01 = 2000. Off the diagonal it is ln(D/d), with
// D the distance to the other wire's image: here d = 10 and D = √(10² + 20²) = √500, so ln √5 =
// 0.5 · ln 5. At 10 km apart D/d is almost 1 and the coefficient about 2e-6.
TEST(PotentialMatrix, CoefficientsByTheMethodOfImages)
{
    ConductorSystem single;
    AddBundle(single, 0, 10, 0.01, 1, 0);
    EXPECT_EQ(BuildPotentialMatrix(single)(1, 1), std::log(2000.0));

    ConductorSystem pair;
    AddEarthWire(pair, -5, 10, 0.01);
    AddEarthWire(pair, 5, 10, 0.01);
    const PotentialMatrix p = BuildPotentialMatrix(pair);
    EXPECT_EQ(p(1, 2), 0.5 * std::log(5.0));
    EXPECT_EQ(p(1, 2), p(2, 1));

    ConductorSystem farApart;
    AddEarthWire(farApart, -5000, 10, 0.01);
    AddEarthWire(farApart, 5000, 10, 0.01);
    EXPECT_NEAR(BuildPotentialMatrix(farApart)(1, 2), 0.0, 1e-5);
}

// Impossible geometry is neither refused nor corrected when the matrix is built: zero height gives
// the logarithm of 0, zero radius or zero distance a division by 0. Callers have to look for
// non-finite values themselves.
TEST(PotentialMatrix, DegenerateGeometryGivesNonFiniteCoefficients)
{
    ConductorSystem system;
    AddBundle(system, 3, 0, 0.01, 1, 0);    // on the ground
    AddBundle(system, 5, 10, 0.0, 1, 0);    // radius 0
    AddBundle(system, 5, 10, 0.01, 1, 0);   // at the same point as the one before
    const PotentialMatrix p = BuildPotentialMatrix(system);
    EXPECT_FALSE(std::isfinite(p(1, 1)));
    EXPECT_FALSE(std::isfinite(p(2, 2)));
    EXPECT_FALSE(std::isfinite(p(2, 3)));
}

// The entered point is the centre of the bundle, so spacing 0.4 puts the wires 0.2 to either side.
// Two lie level, left then right; four form a square, lower pair first. The order fixes which
// matrix row belongs to which wire.
TEST(AddBundle, SubConductorsInTheirSlotOrder)
{
    using testing::ElementsAre;
    using testing::Pair;

    ConductorSystem two;
    AddBundle(two, 3, 20, 0.01, 2, 0.4);
    EXPECT_THAT(Positions(two), ElementsAre(Pair(2.8, 20), Pair(3.2, 20)));
    EXPECT_EQ(two(2).r, 0.01);

    ConductorSystem four;
    AddBundle(four, 3, 20, 0.01, 4, 0.4);
    EXPECT_THAT(Positions(four), ElementsAre(Pair(2.8, 19.8), Pair(3.2, 19.8), Pair(2.8, 20.2), Pair(3.2, 20.2)));
}

TEST(AddBundle, TriangleHasSideDAndItsCentroidAtTheEnteredPoint)
{
    ConductorSystem three;
    AddBundle(three, 10, 30, 0.01, 3, 0.4);
    ASSERT_EQ(three.size(), 3);
    // Rc is the distance from the centroid to a corner, about 0.231 for side 0.4, and Ri the
    // distance to a side, about 0.115. The positions are compared exactly, so a rearranged formula
    // in the engine may fail here by a last bit; the closed forms below are checked with a
    // tolerance.
    const double Rc = 0.4 * 0.4 / (2 * std::sqrt(0.4 * 0.4 - 0.4 * 0.4 / 4));
    const double Ri = std::sqrt(0.4 * 0.4 - 0.4 * 0.4 / 4) - Rc;
    EXPECT_THAT(Positions(three), testing::ElementsAre(testing::Pair(10, 30 + Rc), testing::Pair(10.2, 30 - Ri),
                                                       testing::Pair(9.8, 30 - Ri)));
    EXPECT_NEAR(Rc, 0.4 / std::sqrt(3.0), 1e-15);
    EXPECT_NEAR(Ri, 0.4 / (2 * std::sqrt(3.0)), 1e-15);
    for (auto [i, j] : {std::pair{1, 2}, std::pair{2, 3}, std::pair{3, 1}})
        EXPECT_NEAR(std::hypot(three(i).x - three(j).x, three(i).y - three(j).y), 0.4, 1e-12);

    ConductorSystem collapsed;
    // With side 0 the expression for Rc above would be 0/0. The bundle must still have three
    // wires, all at the entered point and with finite coordinates.
    AddBundle(collapsed, 10, 30, 0.01, 3, 0.0);
    EXPECT_THAT(Positions(collapsed), testing::Each(testing::Pair(10, 30)));
    EXPECT_EQ(collapsed.size(), 3);
}

TEST(MirrorCircuit, AppendsTheImagesOfTheWholeFirstSide)
{
    ConductorSystem system;
    AddBundle(system, 5, 20, 0.01, 1, 0);
    AddBundle(system, 3, 14, 0.01, 1, 0);
    AddBundle(system, 8, 14, 0.01, 1, 0);
    AddEarthWire(system, 2, 26, 0.005);
    MirrorCircuit(system);
    // The offset is the number of wires on the first side, so the image of wire i is wire i + 4,
    // the earth wire included.
    EXPECT_EQ(system.secondCircuitOffset, 4);
    EXPECT_THAT(Positions(system), testing::ElementsAre(testing::Pair(5, 20), testing::Pair(3, 14), testing::Pair(8, 14),
                                                        testing::Pair(2, 26), testing::Pair(-5, 20), testing::Pair(-3, 14),
                                                        testing::Pair(-8, 14), testing::Pair(-2, 26)));
    EXPECT_EQ(system(8).r, 0.005);
}

TEST(MirrorBundle, ImagesOnlyTheLastWiresInTheirOrder)
{
    ConductorSystem system;
    AddEarthWire(system, 1, 40, 0.01);
    AddBundle(system, 10, 30, 0.01, 3, 0.4);
    // Wires 2 to 4 are the bundle and get images 5 to 7; earth wire 1 has none. The offset stays
    // 0, since this is not a second circuit.
    MirrorBundle(system, 3);
    ASSERT_EQ(system.size(), 7);
    for (int s = 0; s < 3; ++s) {
        EXPECT_EQ(system(5 + s).x, -system(2 + s).x);
        EXPECT_EQ(system(5 + s).y, system(2 + s).y);
    }
    EXPECT_EQ(system.secondCircuitOffset, 0);
}

TEST(ConductorSystem, NeverHoldsMoreThanMaxConductors)
{
    ConductorSystem system;
    for (int i = 0; i < 9; ++i)
        AddBundle(system, i, 20, 0.01, 4, 0.4);
    EXPECT_EQ(system.size(), 36);
    AddBundle(system, 0, 20, 0.01, 4, 0.4);  // four more do not fit: nothing is appended
    EXPECT_EQ(system.size(), 36);
    // Three wires still fit after 36, so the limit is 39. The refused bundle of four before it
    // must have left no part of itself behind.
    AddBundle(system, 0, 20, 0.01, 3, 0.4);
    EXPECT_EQ(system.size(), MaxConductors);
    EXPECT_FALSE(system.Append({0, 1, 1}));
    AddEarthWire(system, 0, 30, 0.01);
    // On a full system mirroring must change nothing, the offset included: a non-zero offset would
    // point at a second circuit that is not there.
    MirrorCircuit(system);
    MirrorBundle(system, 1);
    EXPECT_EQ(system.size(), MaxConductors);
    EXPECT_EQ(system.secondCircuitOffset, 0);
}

TEST(ConductorSystem, MadeForMoreWiresHoldsUpToItsCapacityAndItsMatrixInverts)
{
    // The request goes beyond the upper limit and is cut down to it: the 30 bundles of four then
    // fill the system exactly, and one more wire is refused.
    ConductorSystem system(MaxLargeConductors + 50);
    for (int i = 0; i < 30; ++i)
        AddBundle(system, 2.0 * i, 20, 0.01, 4, 0.4);
    EXPECT_EQ(system.size(), MaxLargeConductors);
    EXPECT_FALSE(system.Append({0, 1, 1}));

    // Wires 1 m apart along a row at 10 m: the product of the matrix and its inverse is the identity.
    ConductorSystem row(60);
    for (int i = 0; i < 60; ++i)
        AddEarthWire(row, i, 10, 0.01);
    const PotentialMatrix p = BuildPotentialMatrix(row);
    // Invert works in place, so the original is kept for the check that the product is the
    // identity.
    PotentialMatrix inverse = p;
    inverse.Invert();
    double worst = 0;
    for (int i = 1; i <= 60; ++i)
        for (int j = 1; j <= 60; ++j) {
            double sum = 0;
            for (int k = 1; k <= 60; ++k)
                sum += p(i, k) * inverse(k, j);
            worst = std::max(worst, std::abs(sum - (i == j ? 1.0 : 0.0)));
        }
    EXPECT_LT(worst, 1e-12);
}

}  // namespace
}  // namespace engine
