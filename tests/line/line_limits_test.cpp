#include "line/line_limits.h"

#include <cmath>
#include <limits>
#include <tuple>

#include <gtest/gtest.h>

#include "line_test_inputs.h"

namespace line {
namespace {

// The tent described below.
Profile Tent(const Profile& x)
{
    Profile E{};
    for (std::size_t k = 0; k < E.size(); ++k) {
        E[k] = std::max(0.0, 10 - std::abs(x[k]));
        if (x[k] == 30)
            E[k] = 3;
    }
    return E;
}

// A tent 10 − |x| kV/m for x in [−9, 9] at steps of 1 m, 0 elsewhere, with a second tent of 3 kV/m at
// x = 30: above 5 kV/m from −5 to 5 exactly; above 2 kV/m from −8 to 8 and from 29 2/3 to 30 1/3 (the
// straight lines from 0 to 3 between the points meet 2 two thirds of the way up); above 12 kV/m nowhere.
TEST(StretchesAbove, KnownCrossingsByLinearInterpolation)
{
    const Profile x = Xs(1.0);
    const Profile E = Tent(x);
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
    // Only the ends at the first and the last point are the range's: the field is not known to fall there.
    EXPECT_TRUE(stretches[0].fromRangeStart);
    EXPECT_FALSE(stretches[0].toRangeEnd);
    EXPECT_FALSE(stretches[1].fromRangeStart);
    EXPECT_TRUE(stretches[1].toRangeEnd);
}

// The same profile in words: an end at the range's edge says so, an end where the field falls does not.
TEST(LimitVerdict, AStretchThatReachesTheRangesEdgeSaysSo)
{
    const Profile x = Xs(0.5);
    Profile E{};
    E.fill(4.0);
    E[50] = 1.0;
    EXPECT_EQ(LimitVerdict(E, x, 2.0, LimitWords::Report),
              "od x = -24.50 (początek zakresu) do x = 0.33 [m], od x = 0.67 do x = 25.00 [m] (koniec zakresu)");
    EXPECT_EQ(LimitVerdict(E, x, 2.0, LimitWords::Sentence),
              "przekroczona od x = -24.5 m (początek zakresu) do x = 0.333333 m, od x = 0.666667 m do x = 25 m "
              "(koniec zakresu).");
    E.fill(4.0);
    EXPECT_EQ(LimitVerdict(E, x, 2.0, LimitWords::Report),
              "od x = -24.50 (początek zakresu) do x = 25.00 [m] (koniec zakresu)");
}

// The tent's crossings in the report's words and as a sentence, then the same tent with one value that is
// not finite, of |E| or of x: neither says whether a limit is exceeded.
TEST(LimitVerdict, SaysWhereALimitIsExceededOnlyOfFiniteValues)
{
    const Profile x = Xs(1.0);
    const Profile E = Tent(x);
    for (const auto& [limit, report, sentence] :
         {std::tuple{2.0, "od x = -8.00 do x = 8.00 [m], od x = 29.67 do x = 30.33 [m]",
                     "przekroczona od x = -8 m do x = 8 m, od x = 29.6667 m do x = 30.3333 m."},
          std::tuple{5.0, "od x = -5.00 do x = 5.00 [m]", "przekroczona od x = -5 m do x = 5 m."},
          std::tuple{10.0, "nie przekroczona", "nie jest przekroczona."}}) {
        EXPECT_EQ(LimitVerdict(E, x, limit, LimitWords::Report), report);
        EXPECT_EQ(LimitVerdict(E, x, limit, LimitWords::Sentence), sentence);
    }
    for (const double notFinite : {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        Profile withE = E, withX = x;
        withE[70] = notFinite;
        withX[99] = notFinite;
        for (const auto& [profile, xs] : {std::pair{withE, x}, std::pair{E, withX}}) {
            for (const double limit : {2.0, 1e9}) {
                EXPECT_EQ(LimitVerdict(profile, xs, limit, LimitWords::Report),
                          "nie można ocenić, wartości natężenia pola nie są skończone");
                EXPECT_EQ(LimitVerdict(profile, xs, limit, LimitWords::Sentence),
                          "nie można ocenić: wartości natężenia pola nie są skończone.");
            }
        }
    }
}

}  // namespace
}  // namespace line
