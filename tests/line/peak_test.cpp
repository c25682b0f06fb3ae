// The peak of a profile: the first of its largest values, a later point counting only when it passes the
// peak so far by more than PeakTie of it. Each case's peak is worked by walking its points by hand.

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "line/line_computation.h"

namespace line {
namespace {

struct PeakCase {
    const char* name;
    double base;                                          // every point's value but those set below
    std::vector<std::pair<std::size_t, double>> points;  // index, value
    std::size_t peak;                                     // the point named the peak
};

void PrintTo(const PeakCase& c, std::ostream* os) { *os << c.name; }

class PeakOfProfile : public testing::TestWithParam<PeakCase> {};

TEST_P(PeakOfProfile, IsTheFirstPointNoLaterOneClearlyPasses)
{
    Profile values{}, x{};
    for (std::size_t k = 0; k < x.size(); ++k) {
        x[k] = 0.5 * static_cast<double>(k) - 24.5;
        values[k] = GetParam().base;
    }
    for (const auto& [index, value] : GetParam().points)
        values[index] = value;
    const Peak peak = LargestOf(values, x);
    EXPECT_EQ(peak.x, x[GetParam().peak]);
    EXPECT_EQ(peak.value, values[GetParam().peak]);
}

constexpr double Tie = PeakTie;

INSTANTIATE_TEST_SUITE_P(
    Walks, PeakOfProfile,
    testing::Values(
        PeakCase{"flat_profile_first_point", 2.0, {}, 0},
        PeakCase{"one_clear_top", 1.0, {{60, 3.0}}, 60},
        PeakCase{"two_equal_tops_the_first", 1.0, {{30, 3.0}, {70, 3.0}}, 30},
        PeakCase{"later_top_within_a_tie_the_first", 1.0, {{30, 3.0}, {70, 3.0 * (1 + 0.5 * Tie)}}, 30},
        PeakCase{"later_top_beyond_a_tie_the_later", 1.0, {{30, 3.0}, {70, 3.0 * (1 + 2 * Tie)}}, 70},
        // Each step within a tie of the one before: none passes the first by more than a tie until the
        // third, which does, though the second is higher than the first.
        PeakCase{"creeping_steps", 1.0, {{10, 3.0}, {11, 3.0 * (1 + 0.6 * Tie)}, {12, 3.0 * (1 + 1.2 * Tie)}}, 12},
        // The peak passed by more than a tie is the bar from then on: 1.5 ties above it is not enough,
        // though it is 2.2 ties above the first top.
        PeakCase{"bar_moves_with_the_peak", 1.0,
                 {{10, 3.0}, {20, 3.0 * (1 + 1.5 * Tie)}, {30, 3.0 * (1 + 2.2 * Tie)}}, 20},
        PeakCase{"negative_profile", -5.0, {{40, -1.0}, {41, -1.0 * (1 - 0.5 * Tie)}}, 40},
        PeakCase{"top_at_the_last_point", 0.0, {{99, 1e-300}}, 99}),
    [](const testing::TestParamInfo<PeakCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace line
