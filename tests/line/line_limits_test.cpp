#include "line/line_limits.h"

#include <cmath>

#include <gtest/gtest.h>

namespace line {
namespace {

Profile Xs(double step)
{
    Profile x{};
    for (int k = 1; k <= 100; ++k)
        x[static_cast<std::size_t>(k - 1)] = -(50 * step) + k * step;
    return x;
}

// A tent 10 − |x| kV/m for x in [−9, 9] at steps of 1 m, 0 elsewhere, with a second tent of 3 kV/m at
// x = 30: above 5 kV/m from −5 to 5 exactly; above 2 kV/m from −8 to 8 and from 29 2/3 to 30 1/3 (the
// straight lines from 0 to 3 between the points meet 2 two thirds of the way up); above 12 kV/m nowhere.
Profile Tents(const Profile& x)
{
    Profile E{};
    for (std::size_t k = 0; k < E.size(); ++k) {
        E[k] = std::max(0.0, 10 - std::abs(x[k]));
        if (x[k] == 30)
            E[k] = 3;
    }
    return E;
}

TEST(StretchesAbove, KnownCrossingsByLinearInterpolation)
{
    const Profile x = Xs(1.0);
    const Profile E = Tents(x);
    const auto at5 = StretchesAbove(E, x, 5.0);
    ASSERT_EQ(at5.size(), 1u);
    EXPECT_DOUBLE_EQ(at5[0].from, -5.0);
    EXPECT_DOUBLE_EQ(at5[0].to, 5.0);
    const auto at2 = StretchesAbove(E, x, 2.0);
    ASSERT_EQ(at2.size(), 2u);
    EXPECT_DOUBLE_EQ(at2[0].from, -8.0);
    EXPECT_DOUBLE_EQ(at2[0].to, 8.0);
    EXPECT_DOUBLE_EQ(at2[1].from, 29 + 2.0 / 3);
    EXPECT_DOUBLE_EQ(at2[1].to, 30 + 1.0 / 3);
    EXPECT_TRUE(StretchesAbove(E, x, 12.0).empty());
    // A value equal to the limit does not exceed it: the tent's peak of 10 is not above 10.
    EXPECT_TRUE(StretchesAbove(E, x, 10.0).empty());
}

TEST(StretchesAbove, AProfileAboveAtItsEndsRunsToItsFirstAndLastPoints)
{
    const Profile x = Xs(0.5);
    Profile E{};
    E.fill(4.0);
    E[50] = 1.0;  // x = 0.5
    const auto stretches = StretchesAbove(E, x, 2.0);
    ASSERT_EQ(stretches.size(), 2u);
    EXPECT_DOUBLE_EQ(stretches[0].from, -24.5);
    EXPECT_DOUBLE_EQ(stretches[0].to, 0.0 + 2.0 / 3 * 0.5);
    EXPECT_DOUBLE_EQ(stretches[1].from, 0.5 + 1.0 / 3 * 0.5);
    EXPECT_DOUBLE_EQ(stretches[1].to, 25.0);
}

// The same stretches of the tents in the report's words (two decimals, the unit after each stretch) and a
// screen reader's (the shortest numbers, a unit after each end).
TEST(DescribeExceedance, TheReportsAndTheScreenReadersWordsForTheSameStretches)
{
    struct Case {
        double limit;
        const char* report;
        const char* spoken;
    };
    const Profile x = Xs(1.0);
    const Profile E = Tents(x);
    for (const Case& c : {
             Case{5.0, "od x = -5.00 do x = 5.00 [m]", "przekroczona od x = -5 m do x = 5 m"},
             Case{2.0, "od x = -8.00 do x = 8.00 [m], od x = 29.67 do x = 30.33 [m]",
                  "przekroczona od x = -8 m do x = 8 m, od x = 29.6667 m do x = 30.3333 m"},
             Case{12.0, "nie przekroczona", "nie jest przekroczona"},
         }) {
        EXPECT_EQ(DescribeExceedance(E, x, c.limit, LimitWords::Report), c.report) << c.limit;
        EXPECT_EQ(DescribeExceedance(E, x, c.limit, LimitWords::Spoken), c.spoken) << c.limit;
    }
}

}  // namespace
}  // namespace line
