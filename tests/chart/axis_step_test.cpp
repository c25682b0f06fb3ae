#include "chart/axis_step.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

// A span so small that a thousandth of it is below the least double still gives a step that fits.
TEST(ChooseAxisStep, TheSmallestSpanStillGivesAStep)
{
    const double least = std::numeric_limits<double>::denorm_min();
    const AxisStep step = ChooseAxisStep(-51 * least, 51 * least, 470, true);
    EXPECT_GT(step.step, 0.0);
    EXPECT_GE(470 * step.step / (102 * least), 10.0);
}

}  // namespace
