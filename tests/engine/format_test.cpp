/*
 * Checks printf-style formatting into strings, including a result far longer than a usual fixed
 * buffer.
 */
#include "engine/format.h"

#include <limits>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Format, WritesTextOfAnyLength)
{
    EXPECT_EQ(Format("V(%i) = %f\t%f [kV]", 3, -63.5, 110.0), "V(3) = -63.500000\t110.000000 [kV]");
    const std::string huge = Format("%f", 1e300);
    // 1e300 has 301 digits before the point; the point and six decimals add 7.
    EXPECT_EQ(huge.size(), 301u + 7);
    EXPECT_EQ(huge.substr(0, 5), "10000");
    EXPECT_EQ(Format("%s", ""), "");
}

TEST(FormatNumber, AppliesARunTimeFormatToOneDouble)
{
    EXPECT_EQ(FormatNumber("%1.0f", -5.0), "-5");
    // 0.25 is exact in binary and so a true tie, which goes to the even digit.
    EXPECT_EQ(FormatNumber("%2.1f", 0.25), "0.2");
    EXPECT_EQ(FormatNumber("%1.0f", std::numeric_limits<double>::infinity()), "inf");
}

}  // namespace
}  // namespace engine
