// A span of calculation heights: the heights it holds, the field it gives against the field of a single
// wire worked by hand, the height the report names, and the reasons a span is refused, in both languages.

#include "line/calculation_heights.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <variant>
#include <vector>

#include <gtest/gtest.h>

#include "engine/windows1250.h"
#include "line/line_computation.h"
#include "line/line_file.h"
#include "line/line_report.h"

namespace line {
namespace {

// The heights of a span, written out by hand: every 0.1 m from its low end, then its high end itself, also
// where the last step is shorter. The tolerance is the rounding of low + k·0.1.
TEST(HeightSpan, HoldsEveryTenthOfAMetreFromLowThenHigh)
{
    struct Case {
        double low, high;
        std::vector<double> heights;
    };
    for (const Case& c : {
             Case{0.3, 2.0, {0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9, 1.0, 1.1, 1.2, 1.3, 1.4, 1.5, 1.6, 1.7, 1.8, 1.9, 2.0}},
             Case{1.6, 2.05, {1.6, 1.7, 1.8, 1.9, 2.0, 2.05}},
             Case{0.0, 0.25, {0.0, 0.1, 0.2, 0.25}},
             Case{1.0, 1.05, {1.0, 1.05}},
             Case{0.35, 0.75, {0.35, 0.45, 0.55, 0.65, 0.75}},
         }) {
        SCOPED_TRACE(testing::Message() << "[" << c.low << ", " << c.high << "]");
        const std::vector<double> heights = SpanHeights(c.low, c.high);
        ASSERT_EQ(heights.size(), c.heights.size());
        for (std::size_t i = 0; i < heights.size(); ++i)
            EXPECT_NEAR(heights[i], c.heights[i], 1e-12) << i;
        EXPECT_EQ(heights.back(), c.high);
        EXPECT_EQ(SpanHeightCount(c.low, c.high), c.heights.size());
    }
    // 99.9 m holds 1000 heights, 0 … 99.9; 100 m one more, and a span of 1000 m is counted no further.
    EXPECT_EQ(SpanHeightCount(0.0, 99.9), MaxSpanHeights);
    EXPECT_EQ(SpanHeightCount(0.0, 100.0), MaxSpanHeights + 1);
    EXPECT_EQ(SpanHeightCount(0.0, 1000.0), MaxSpanHeights + 1);
}

// One phase wire 10 m above the ground at x = 0, its circuit's other two phases 9 km away, where their
// charges and currents change the field under it by less than a millionth. Under the wire, by hand: its
// charge q = Uph / ln(2H / r) (reduced, kV), Ey = q·(1 / (H − y) + 1 / (H + y)) from it and its image, Ex = 0;
// Bx = 0.2 µT·m/A · I / (H − y). Both grow towards the wire, so over a span below it each point under the
// wire takes its largest at the span's highest height, which its row must name.
constexpr double WireHeight = 10.0;
constexpr double WireRadius = 0.014;
constexpr double Voltage = 400.0;
constexpr double Current = 1000.0;

Line SingleWireUnder(std::vector<double> span)
{
    Line line;
    line.step = 1.0;
    line.heights = std::move(span);
    line.circuits.push_back(
        {"", Voltage, WireRadius, 1, 0.0, {{{0.0, WireHeight}, {-9000.0, WireHeight}, {9000.0, WireHeight}}}, Current});
    return line;
}

// The numbers of the report's row for x = 0 in the section whose title begins `section`.
std::vector<double> RowAtAxis(const std::string& report, const std::string& section)
{
    const std::size_t table = report.find(section);
    const std::size_t row = report.find("\r\n0.0\t", table);
    if (table == std::string::npos || row == std::string::npos)
        return {};
    const std::string text = report.substr(row + 2, report.find("\r\n", row + 2) - (row + 2));
    std::vector<double> numbers(5, NAN);
    const int read = std::sscanf(text.c_str(), "%lf %lf %lf %lf %lf", &numbers[0], &numbers[1], &numbers[2],
                                 &numbers[3], &numbers[4]);
    numbers.resize(static_cast<std::size_t>(std::max(read, 0)));
    return numbers;
}

TEST(HeightSpan, UnderASingleWireTheFieldIsLargestAtTheHighestHeight)
{
    struct Case {
        std::vector<double> span;
        double highest;
    };
    for (const Case& c : {Case{{0.3, 2.0}, 2.0}, Case{{9.0, 9.55}, 9.55}, Case{{0.0, 0.25}, 0.25}}) {
        SCOPED_TRACE(testing::Message() << "[" << c.span[0] << ", " << c.span[1] << "]");
        const Line line = SingleWireUnder(c.span);
        const std::string report = engine::Windows1250ToUtf8(LineReport(line, ComputeLine(line)));
        const double q = Voltage / std::sqrt(3.0) / std::log(2 * WireHeight / WireRadius);
        const double y = c.highest;
        const double Ey = q * (1 / (WireHeight - y) + 1 / (WireHeight + y));
        const double Bx = 0.2 * Current / (WireHeight - y);

        // x, |Ex|, |Ey|, h; x, |Bx|, |By|, |B|, h. Printed to six decimals, and 1e-5 for the far phases.
        const std::vector<double> electric = RowAtAxis(report, "Składowe wektora natężenia pola elektrycznego");
        ASSERT_EQ(electric.size(), 4u);
        EXPECT_NEAR(electric[1], 0.0, 1e-6);
        EXPECT_NEAR(electric[2], Ey, 1e-5 * Ey);
        EXPECT_EQ(electric[3], c.highest);
        const std::vector<double> magnetic = RowAtAxis(report, "Składowe wektora indukcji magnetycznej");
        ASSERT_EQ(magnetic.size(), 5u);
        EXPECT_NEAR(magnetic[1], Bx, 1e-5 * Bx);
        EXPECT_EQ(magnetic[4], c.highest);
    }
}

// The header states the span and each table's heading names the column of heights; the field's rows are
// those of the heights they name.
TEST(HeightSpan, TheReportStatesTheSpanAndTheHeightOfEachRow)
{
    const Line line = SingleWireUnder({0.3, 2.0});
    const std::string report = engine::Windows1250ToUtf8(LineReport(line, ComputeLine(line)));
    EXPECT_NE(report.find("Natężenie pola zostało obliczone na wysokościach od 0.3 do 2 [m] co 0.1 [m], w każdym "
                          "punkcie największe\r\n"),
              std::string::npos);
    EXPECT_NE(report.find("x [m]\t Ex[kV/m]\t\t  Ey[kV/m]\t h [m]\r\n"), std::string::npos);
    EXPECT_NE(report.find("x [m]\t |Bx|[µT]\t |By|[µT]\t |B|[µT]\t h [m]\r\n"), std::string::npos);
    EXPECT_EQ(report.find("na wysokości ="), std::string::npos);
}

// A span is refused with its reason at its place, in English and as the editor says it in Polish.
TEST(HeightSpan, IsRefusedWithItsReasonInBothLanguages)
{
    const std::string body = "step = 1.0\n[[circuit]]\nvoltage = 400\nradius = 0.014\n"
                             "A = [-10.5, 22.0]\nB = [0.0, 26.0]\nC = [10.5, 22.0]\n";
    struct Case {
        std::string keys;  // from line 2 on
        std::string english;
        std::string polish;
    };
    for (const Case& c : {
             Case{"height = 1.8\nheights = [0.3, 2.0]\n",
                  "3:11: \"height\" and \"heights\" together: give one height or a span of heights",
                  "3:11: \"height\" i \"heights\" razem: podaj jedną wysokość albo zakres wysokości"},
             Case{"heights = [0.3]\n", "2:11: heights: must be [low, high], two heights in metres, such as [0.3, 2.0]",
                  "2:11: heights: musi być parą [od, do], dwiema wysokościami w metrach, na przykład [0.3, 2.0]"},
             Case{"heights = [2.0, 0.3]\n", "2:11: heights: the first height must be below the second",
                  "2:11: heights: pierwsza wysokość musi być niższa od drugiej"},
             Case{"heights = [0, 100]\n",
                  "2:11: heights: holds more than 1000 heights 0.1 m apart: a span may be at most 99.9 m",
                  "2:11: heights: obejmuje więcej niż 1000 wysokości co 0.1 m: zakres może mieć najwyżej 99.9 m"},
             Case{"heights = 1.8\n", "2:11: \"heights\" must be a list of numbers in m",
                  "2:11: \"heights\" musi być listą liczb w m"},
         }) {
        const std::string text = "format = 1\n" + c.keys + body;
        SCOPED_TRACE(c.keys);
        for (const auto& [language, message] :
             {std::pair{Language::English, c.english}, std::pair{Language::Polish, c.polish}}) {
            const LineFileResult read = ParseLineFile(text, "f.trasol", language);
            ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read));
            const std::vector<std::string>& messages = std::get<std::vector<std::string>>(read);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages.front(), "f.trasol:" + message);
        }
    }
}

}  // namespace
}  // namespace line
