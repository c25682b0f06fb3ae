// The line file's description against the reader and the writer, which read it: every key it lists is
// written where the line needs it and read back into its member, and every reason it gives for a bound
// names that bound.

#include "line/line_keys.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "engine/format.h"
#include "line/line_check.h"
#include "line/line_file.h"

namespace line {
namespace {

// A line whose every key differs from its default: a title, a height, limits of its own, a named circuit
// with a bundle and its spacing, a current and its angle, the wires' surface factor and the air's density,
// a file of measured points.
Line EveryKeyHeld()
{
    Line line;
    line.title = "Próba";
    line.height = 2.5;
    line.step = 0.5;
    line.limits = {2.0, 7.5};
    line.magneticLimits = {40.0};
    line.surfaceFactor = 0.75;
    line.airDensity = 0.92;
    line.measurements = "pomiary/wrzesień.csv";
    line.circuits.push_back({"Tor 1", 220, 0.012, 2, 0.4, {{{-6.0, 18.0}, {0.0, 21.0}, {6.0, 18.0}}}, 960.0, 25.8});
    line.earthWires.push_back({{0.0, 27.0}, 0.009});
    return line;
}

// The same line computed over a span of heights, which a file gives instead of a height.
Line EveryKeyHeldWithASpanOfHeights()
{
    Line line = EveryKeyHeld();
    line.height = DefaultHeight;
    line.heights = {0.3, 2.0};
    return line;
}

TEST(LineKeys, EveryKeyIsWrittenAndReadBackIntoItsMember)
{
    struct Case {
        Line line;
        std::string_view left;  // the key the other stands instead of
    };
    for (const Case& c : {Case{EveryKeyHeld(), "heights"}, Case{EveryKeyHeldWithASpanOfHeights(), "height"}}) {
        SCOPED_TRACE(std::string("without ").append(c.left));
        ASSERT_TRUE(CheckLine(c.line).empty());
        const std::string text = LineFileText(c.line);
        // Appended, not "\n" + key: g++ 12 at -O3 takes that for an overlapping copy.
        auto written = [&text](std::string_view key) {
            return text.find(std::string("\n").append(key).append(" = ")) != std::string::npos;
        };
        for (const auto& key : LineKeys)
            EXPECT_EQ(written(key.name), key.name != c.left) << key.name;
        for (const auto& key : CircuitKeys)
            EXPECT_TRUE(written(key.name)) << key.name;
        for (const auto& key : EarthWireKeys)
            EXPECT_TRUE(written(key.name)) << key.name;
        const LineFileResult read = ParseLineFile(text, "every.trasol");
        ASSERT_TRUE(std::holds_alternative<Line>(read)) << text;
        EXPECT_EQ(std::get<Line>(read), c.line);
    }
}

// A reason for a bound states the bound in words, in both languages ("must be at most 1000 m").
template <class Owner>
void ExpectReasonsNameTheirBounds(const LineKey<Owner>& key)
{
    SCOPED_TRACE(std::string(key.name));
    const Bounds& bounds = key.bounds;
    for (const auto& [limit, reason] : {std::pair{bounds.least, bounds.belowLeast}, std::pair{bounds.most, bounds.aboveMost}}) {
        if (limit == Unbounded || limit == -Unbounded) {
            EXPECT_TRUE(reason.english.empty() && reason.polish.empty()) << "a reason for no bound";
            continue;
        }
        const std::string number = engine::Format(" %g", limit);
        EXPECT_NE(std::string(reason.english).find(number), std::string::npos) << reason.english;
        EXPECT_NE(std::string(reason.polish).find(number), std::string::npos) << reason.polish;
    }
}

TEST(LineKeys, EveryReasonForABoundNamesIt)
{
    for (const auto& key : LineKeys)
        ExpectReasonsNameTheirBounds(key);
    for (const auto& key : CircuitKeys)
        ExpectReasonsNameTheirBounds(key);
    for (const auto& key : EarthWireKeys)
        ExpectReasonsNameTheirBounds(key);
}

}  // namespace
}  // namespace line
