/*
 * Checks reading and writing of line files as text held in memory. Changed builds a file from
 * SoundFile with some lines replaced, and ParseLineFile turns it into either a Line or a list of
 * messages. The refusal tests compare those messages with the place and words expected, so the
 * line numbers of SoundFile are part of what is tested. The other tests look at the members read,
 * or pass a Line through LineFileText and back and ask for an equal one. SoundFile is constant and
 * copied for each case, so the tests do not depend on their order.
 */
#include "line/line_file.h"

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "line/line_check.h"

namespace line {
namespace {

// A small sound line file; each refused case below changes some of its lines.
const std::vector<std::string> SoundFile = {
    "format = 1",             // 1
    "title = \"Próba\"",      // 2
    "step = 1.0",             // 3
    "# słup Y52, próba",      // 4
    "[[circuit]]",            // 5
    "voltage = 400",          // 6
    "radius = 0.014",         // 7
    "bundle = 2",             // 8
    "spacing = 0.4",          // 9
    "A = [-10.5, 22.0]",      // 10
    "B = [0.0, 26.0]",        // 11
    "C = [10.5, 22.0]",       // 12
    "",                       // 13
    "[[earth_wire]]",         // 14
    "position = [0.0, 34.0]", // 15
    "radius = 0.008",         // 16
};

// The sound file with the given lines (counted from 1) replaced; an empty replacement drops the line.
std::string Changed(const std::vector<std::pair<int, std::string>>& changes)
{
    // A copy, so that one case's changes do not reach the next.
    std::vector<std::string> lines = SoundFile;
    // Numbers must lie from 1 to 16, since the index is not checked. A text may hold a line break
    // of its own: it then adds a line, and the lines after it move down by one.
    for (const auto& [number, text] : changes)
        lines[static_cast<std::size_t>(number - 1)] = text;
    std::string file;
    for (const std::string& line : lines)
        file += line + "\n";
    return file;
}

// The file gives neither a height nor limits, so 1.8 and 1, 5, 10 are the defaults. The rest must
// come from the file. The numbers are compared exactly: a value read must be the same double as
// the literal here.
TEST(LineFile, SoundFileGivesItsLine)
{
    const LineFileResult read = ParseLineFile(Changed({}), "lecture.trasol");
    // The messages are taken out only when the assertion fails, and then the variant holds them.
    // On success the right-hand side is not evaluated, so std::get<1> cannot throw.
    ASSERT_TRUE(std::holds_alternative<Line>(read)) << testing::PrintToString(std::get<1>(read));
    const Line& line = std::get<Line>(read);
    EXPECT_EQ(line.title, "Próba");
    EXPECT_EQ(line.height, 1.8);
    EXPECT_EQ(line.step, 1.0);
    // The outer parentheses are needed: the macro would otherwise split its arguments at the
    // commas inside the braces.
    EXPECT_EQ(line.limits, (std::vector<double>{1.0, 5.0, 10.0}));
    // An assertion and not an expectation, because the next line takes element 0, which an empty
    // list does not have.
    ASSERT_EQ(line.circuits.size(), 1u);
    const Circuit& circuit = line.circuits[0];
    EXPECT_EQ(circuit.voltage, 400.0);
    EXPECT_EQ(circuit.radius, 0.014);
    EXPECT_EQ(circuit.bundle, 2);
    EXPECT_EQ(circuit.spacing, 0.4);
    // The keys A, B and C fill positions 0, 1 and 2 in that order.
    EXPECT_EQ(circuit.positions[0], (Position{-10.5, 22.0}));
    EXPECT_EQ(circuit.positions[1], (Position{0.0, 26.0}));
    EXPECT_EQ(circuit.positions[2], (Position{10.5, 22.0}));
    ASSERT_EQ(line.earthWires.size(), 1u);
    EXPECT_EQ(line.earthWires[0].position, (Position{0.0, 34.0}));
    EXPECT_EQ(line.earthWires[0].radius, 0.008);
}

// A file without a step leaves it to be chosen and is written back without one; a file's step is kept
// as written, however far the wires reach.
TEST(LineFile, AStepLeftOutIsChosenAndStaysLeftOut)
{
    const LineFileResult read = ParseLineFile(Changed({{3, ""}}), "lecture.trasol");
    ASSERT_TRUE(std::holds_alternative<Line>(read)) << testing::PrintToString(std::get<1>(read));
    // A reference into read, which lives to the end of the test.
    const Line& chosen = std::get<Line>(read);
    EXPECT_EQ(chosen.step, std::nullopt);
    // Searches the whole text, so the word must not turn up in the title or in a comment either.
    EXPECT_EQ(LineFileText(chosen).find("step"), std::string::npos);
    // Reading the written text again must give an equal line, so the absent step comes back as
    // absent and not as the value chosen for it. A refusal here would make std::get throw and so
    // fail the test.
    EXPECT_EQ(std::get<Line>(ParseLineFile(LineFileText(chosen), "written.trasol")), chosen);

    // Held by value: the result it is taken from is a temporary that is gone after this statement,
    // and a reference into it would dangle.
    const Line fixed = std::get<Line>(ParseLineFile(Changed({{3, "step = 0.25"}}), "lecture.trasol"));
    EXPECT_EQ(fixed.step, 0.25);
    // The line ends on both sides ask for a whole line. A step written as 0.250, or with a comment
    // after it, would not be found.
    EXPECT_NE(LineFileText(fixed).find("\nstep = 0.25\n"), std::string::npos);
}

// One file to refuse: the changes that spoil SoundFile, and the complete list of messages expected
// in return.
struct RefusedFile {
    const char* what;
    std::vector<std::pair<int, std::string>> changes;
    std::vector<std::string> messages;
};

// Holds no state. The three suites below share its one test body and differ only in their cases.
class Refused : public testing::TestWithParam<RefusedFile> {};

TEST_P(Refused, NamesFileLineColumnAndWhatIsWrong)
{
    const LineFileResult read = ParseLineFile(Changed(GetParam().changes), "lecture.trasol");
    // Must stop the test here if the file was accepted, since the next line would otherwise throw.
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read));
    // Compares the whole list, so a message too many, one missing or two in another order fails as
    // well as a wrong word.
    EXPECT_EQ(std::get<std::vector<std::string>>(read), GetParam().messages);
}

// The geometric cases rest on SoundFile's bundle of 2 wires 0.4 m apart, 0.2 m to each side of the
// position. C at 10.5 has a wire at 10.7, and an earth wire 0.01 m above it is nearer than the two
// radii, 0.014 + 0.008 = 0.022 m. A at -10.2 puts a wire at -10, which is a calculation point at a
// step of 1 m. A spacing of 0.028 is exactly twice the radius: touching is already refused. Cases
// are named by index, so one inserted renumbers those after it.
INSTANTIATE_TEST_SUITE_P(
    LineFile, Refused,
    testing::Values(
        RefusedFile{"a typo, told once and not as a missing key too",
                    {{6, "voltge = 400"}},
                    {"lecture.trasol:6:1: circuit 1: unknown key \"voltge\""}},
        RefusedFile{"an unknown key of the line", {{2, "titel = \"x\""}}, {"lecture.trasol:2:1: unknown key \"titel\""}},
        RefusedFile{"a missing key", {{7, ""}}, {"lecture.trasol:5:1: circuit 1: missing key \"radius\""}},
        RefusedFile{"the spacing of a bundle", {{9, ""}}, {"lecture.trasol:5:1: circuit 1: missing key \"spacing\""}},
        RefusedFile{"a text for a number",
                    {{6, "voltage = \"400\""}},
                    {"lecture.trasol:6:11: circuit 1: \"voltage\" must be a number"}},
        RefusedFile{"a fraction for a bundle",
                    {{8, "bundle = 2.0"}},
                    {"lecture.trasol:8:10: circuit 1: \"bundle\" must be a whole number"}},
        RefusedFile{"a position of one number",
                    {{10, "A = [1.0]"}},
                    {"lecture.trasol:10:5: circuit 1: \"A\" must be [x, y], two numbers in metres"}},
        RefusedFile{"limits that are not numbers",
                    {{2, "limits = [\"1\"]"}},
                    {"lecture.trasol:2:10: \"limits\" must be a list of numbers in kV/m, such as [1.0, 5.0, 10.0]"}},
        RefusedFile{"a circuit as a single table",
                    {{5, "[circuit]"}},
                    {"lecture.trasol:5:1: \"circuit\" must be written as [[circuit]] tables"}},
        RefusedFile{"another format", {{1, "format = 2"}}, {"lecture.trasol:1:10: \"format\" must be 1, the only format there is"}},
        RefusedFile{"no format", {{1, ""}}, {"lecture.trasol:1:1: missing key \"format\""}},
        RefusedFile{"a wire on the ground",
                    {{10, "A = [-10.5, 0.01]"}},
                    {"lecture.trasol:10:5: circuit 1, A: a wire at or below the ground (y = 0.01 m, radius 0.014 m)"}},
        RefusedFile{"a radius of 0", {{16, "radius = 0"}}, {"lecture.trasol:16:10: earth wire 1, radius: must be more than 0"}},
        RefusedFile{"a radius that is not a number",
                    {{7, "radius = nan"}},
                    {"lecture.trasol:7:10: circuit 1, radius: must be a finite number"}},
        RefusedFile{"two phases at one place",
                    {{11, "B = [-10.5, 22.0]"}},
                    {"lecture.trasol:11:5: circuit 1, B: a wire touches or overlaps a wire of circuit 1, A"}},
        RefusedFile{"an earth wire touching a bundle",
                    {{15, "position = [10.7, 22.01]"}},
                    {"lecture.trasol:15:12: earth wire 1, position: a wire touches or overlaps a wire of circuit 1, C"}},
        RefusedFile{"a bundle of nine", {{8, "bundle = 9"}}, {"lecture.trasol:8:10: circuit 1, bundle: a bundle has 1 to 8 wires"}},
        RefusedFile{"a bundle whose wires touch",
                    {{9, "spacing = 0.028"}},
                    {"lecture.trasol:9:11: circuit 1, spacing: the wires of the bundle touch: the spacing must be more "
                     "than twice the radius"}},
        RefusedFile{"no circuit",
                    {{5, ""}, {6, ""}, {7, ""}, {8, ""}, {9, ""}, {10, ""}, {11, ""}, {12, ""}},
                    {"lecture.trasol:1:1: the line has no circuit: add a [[circuit]]"}},
        RefusedFile{"a step of 0", {{3, "step = 0"}}, {"lecture.trasol:3:8: step: must be more than 0"}},
        RefusedFile{"a calculation point inside a wire",
                    {{2, "height = 22.0"}, {10, "A = [-10.2, 22.0]"}},
                    {"lecture.trasol:10:5: circuit 1, A: the calculation point x = -10 m at the height 22 m lies "
                     "inside a wire"}},
        RefusedFile{"several mistakes, in the order of the file",
                    {{3, "step = -1"}, {16, "radius = -0.008"}},
                    {"lecture.trasol:3:8: step: must be more than 0",
                     "lecture.trasol:16:10: earth wire 1, radius: must be more than 0"}}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return "case" + std::to_string(info.index); });

// The magnetic field's keys: a circuit's current and its angle (in place of the empty line 13, in the
// circuit's table) and the line's magnetic limits (in place of the comment on line 4).
INSTANTIATE_TEST_SUITE_P(
    MagneticKeys, Refused,
    testing::Values(
        RefusedFile{"a negative current", {{13, "current = -1"}}, {"lecture.trasol:13:11: circuit 1, current: must be 0 or more"}},
        RefusedFile{"a current that is not finite",
                    {{13, "current = inf"}},
                    {"lecture.trasol:13:11: circuit 1, current: must be a finite number"}},
        RefusedFile{"a current that is not a number",
                    {{13, "current = nan"}},
                    {"lecture.trasol:13:11: circuit 1, current: must be a finite number"}},
        RefusedFile{"a current beyond any line's",
                    {{13, "current = 1e6"}},
                    {"lecture.trasol:13:11: circuit 1, current: must be at most 100000 A"}},
        RefusedFile{"a current in quotes",
                    {{13, "current = \"800 A\""}},
                    {"lecture.trasol:13:11: circuit 1: \"current\" must be a number"}},
        RefusedFile{"an angle above 180°",
                    {{13, "current_angle = 180.5"}},
                    {"lecture.trasol:13:17: circuit 1, current_angle: must be from -180° to 180°"}},
        RefusedFile{"an angle below -180°",
                    {{13, "current_angle = -181"}},
                    {"lecture.trasol:13:17: circuit 1, current_angle: must be from -180° to 180°"}},
        RefusedFile{"an angle that is not finite",
                    {{13, "current_angle = -inf"}},
                    {"lecture.trasol:13:17: circuit 1, current_angle: must be a finite number"}},
        RefusedFile{"a misspelt current", {{13, "curent = 800"}}, {"lecture.trasol:13:1: circuit 1: unknown key \"curent\""}},
        RefusedFile{"a magnetic limit of 0",
                    {{4, "magnetic_limits = [100, 0]"}},
                    {"lecture.trasol:4:19: magnetic_limits: must be more than 0"}},
        RefusedFile{"a magnetic limit that is not finite",
                    {{4, "magnetic_limits = [nan]"}},
                    {"lecture.trasol:4:19: magnetic_limits: must be a finite number"}},
        RefusedFile{"magnetic limits that are not numbers",
                    {{4, "magnetic_limits = 100"}},
                    {"lecture.trasol:4:19: \"magnetic_limits\" must be a list of numbers in µT, such as [75.4, 100.0, "
                     "200.0]"}}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return "case" + std::to_string(info.index); });

// A span of calculation heights (in place of the comment on line 4): given with a height, its ends beyond
// their bounds, and a calculation point inside a wire at one of its heights, 22 m of [21.5, 22.5].
INSTANTIATE_TEST_SUITE_P(
    HeightSpan, Refused,
    testing::Values(
        RefusedFile{"a span and a height",
                    {{2, "height = 1.8"}, {4, "heights = [0.3, 2.0]"}},
                    {"lecture.trasol:4:11: \"height\" and \"heights\" together: give one height or a span of heights"}},
        RefusedFile{"an end below the ground",
                    {{4, "heights = [-0.5, 2.0]"}},
                    {"lecture.trasol:4:11: heights: must be 0 or more: the field is computed above the ground"}},
        RefusedFile{"an end that is not finite",
                    {{4, "heights = [0.3, inf]"}},
                    {"lecture.trasol:4:11: heights: must be a finite number"}},
        RefusedFile{"three heights", {{4, "heights = [0.3, 1.0, 2.0]"}},
                    {"lecture.trasol:4:11: heights: must be [low, high], two heights in metres, such as [0.3, 2.0]"}},
        RefusedFile{"a span of one height", {{4, "heights = [1.0, 1.0]"}},
                    {"lecture.trasol:4:11: heights: the first height must be below the second"}},
        RefusedFile{"a calculation point inside a wire at a height of the span",
                    {{4, "heights = [21.5, 22.5]"}, {10, "A = [-10.2, 22.0]"}},
                    {"lecture.trasol:10:5: circuit 1, A: the calculation point x = -10 m at the height 22 m lies "
                     "inside a wire"}}),
    [](const testing::TestParamInfo<RefusedFile>& info) { return "case" + std::to_string(info.index); });

// A current of 0 is a current (the circuit is said to carry none, and B is computed as 0), an angle may be
// ±180° itself, and an angle without a current is read too; a file without currents has none.
TEST(LineFile, CurrentsAreReadAsGivenAndAbsentWhereNotGiven)
{
    struct Case {
        std::vector<std::pair<int, std::string>> changes;
        // Optional, so that a current of 0 and no current compare as different.
        std::optional<double> current;
        double angle;
        std::vector<double> magneticLimits;
    };
    for (const Case& c : {Case{{}, std::nullopt, 0.0, {75.4, 100.0, 200.0}},
                          Case{{{13, "current = 0"}}, 0.0, 0.0, {75.4, 100.0, 200.0}},
                          Case{{{13, "current = 1500"}, {4, "magnetic_limits = [40, 80]"}}, 1500.0, 0.0, {40.0, 80.0}},
                          Case{{{13, "current_angle = -180"}}, std::nullopt, -180.0, {75.4, 100.0, 200.0}},
                          Case{{{13, "current = 2.5e3\ncurrent_angle = 180"}}, 2500.0, 180.0, {75.4, 100.0, 200.0}}}) {
        const LineFileResult read = ParseLineFile(Changed(c.changes), "lecture.trasol");
        ASSERT_TRUE(std::holds_alternative<Line>(read)) << testing::PrintToString(std::get<1>(read));
        const Line& line = std::get<Line>(read);
        EXPECT_EQ(line.circuits[0].current, c.current);
        EXPECT_EQ(line.circuits[0].currentAngle, c.angle);
        EXPECT_EQ(line.magneticLimits, c.magneticLimits);
    }
}

// A syntax error is one message, on one line, at its place, in the parser's words (a line end it quotes
// written as an escape); a table header that is no key at all, or a letter beyond ASCII outside quotes,
// is one too (the parser does not trip over them).
TEST(LineFile, SyntaxErrorNamesItsPlace)
{
    for (const auto& [line, text, place] : {std::tuple{6, "voltage = 400 kV", "lecture.trasol:6:"},
                                            std::tuple{5, "[=]", "lecture.trasol:5:"},
                                            std::tuple{5, "[\x01]", "lecture.trasol:5:"},
                                            std::tuple{1, "format = t", "lecture.trasol:1:"},
                                            std::tuple{2, "tytuł = \"x\"", "lecture.trasol:2:5:"},
                                            std::tuple{2, "title = x\u3001", "lecture.trasol:2:9:"}}) {
        const LineFileResult read = ParseLineFile(Changed({{line, text}}), "lecture.trasol");
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << text;
        const auto& messages = std::get<std::vector<std::string>>(read);
        // The count comes before messages[0] is read, and shows that the damaged line does not
        // bring further messages about keys left unread after it.
        ASSERT_EQ(messages.size(), 1u) << text;
        EXPECT_THAT(messages[0], testing::StartsWith(place)) << text;
        EXPECT_EQ(messages[0].find('\n'), std::string::npos) << messages[0];
    }
}

// Tests both sides of the bound: exactly 120 wires are accepted, and one more is refused at the
// position of the wire that passes it.
TEST(LineFile, MoreThan120WiresAreRefusedWhereTheCountPassesIt)
{
    // Five circuits of three bundles of eight are 120 wires; the earth wire is the 121st, its position on
    // line 2 + 5 × 8 + 2.
    std::string file = "format = 1\nstep = 1\n";
    // The circuits stand 10 m apart, at x = -20, -10, 0, 10 and 20, with phases 5 m above each
    // other. A bundle of eight at 0.4 m is only about 1 m across, so no wires touch and the count
    // is the only reason left to refuse the file.
    for (int c = 0; c < 5; ++c)
        file += "[[circuit]]\nvoltage = 400\nradius = 0.01\nbundle = 8\nspacing = 0.4\n" +
                std::string("A = [") + std::to_string(-20 + 10 * c) + ", 20]\nB = [" + std::to_string(-20 + 10 * c) +
                ", 25]\nC = [" + std::to_string(-20 + 10 * c) + ", 30]\n";
    // Kept before the earth wire is added: the same file with its 120 wires must be read.
    const std::string sound = file;
    file += "[[earth_wire]]\nposition = [0, 40]\nradius = 0.01\n";
    EXPECT_TRUE(std::holds_alternative<Line>(ParseLineFile(sound, "big.trasol")));
    const LineFileResult read = ParseLineFile(file, "big.trasol");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read));
    EXPECT_EQ(std::get<std::vector<std::string>>(read),
              std::vector<std::string>{"big.trasol:44:12: earth wire 1, position: the line has more than 120 wires"});
}

// The line is built to be hard to write: text that needs escapes, numbers without a short decimal
// form, and values that equal no default. It must also be sound, since the reader checks it on the
// way back.
TEST(LineFile, WrittenLineReadsBackTheSame)
{
    Line line;
    // Quotes, a tab and a backslash would end or change a quoted text unless written as escapes.
    line.title = "Linia \"2 x 400 kV\"\tsłup Y52 \\ zmodyfikowany";
    // One third has no exact decimal form, so the writer must give enough digits for the reader to
    // arrive at the same double.
    line.height = 1.0 / 3.0;
    line.step = 0.7;
    // No limits must be written out as an empty list. If the key were left out, the reader would
    // put in the default 1, 5 and 10 and the lines would differ.
    line.limits = {};
    line.circuits.push_back({"Tor 1", 400, 0.014, 3, 0.4, {{{-10.1, 22.3}, {0.0, 26.0}, {10.5, 22.0}}}});
    // The last height differs from 16 only in the 15th significant digit, so a number rounded to
    // fewer digits would read back as 16.
    line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{-5.0, 14.0}, {5.0, 14.0}, {0.1, 16.0 + 1e-13}}}});
    // A single wire has no use for a spacing, yet the 0.4 must survive, or the comparison below
    // fails.
    line.circuits.push_back({"Tor 3", 220, 0.01, 1, 0.4, {{{-5.0, 24.0}, {5.0, 24.0}, {0.0, 28.0}}}});
    line.earthWires.push_back({{0.0, 34.0}, 0.008});
    const LineFileResult read = ParseLineFile(LineFileText(line), "written.trasol");
    ASSERT_TRUE(std::holds_alternative<Line>(read)) << testing::PrintToString(std::get<1>(read));
    // Compares the whole Line, so a member the writer leaves out shows up here unless it holds its
    // default.
    EXPECT_EQ(std::get<Line>(read), line);
}

// Currents, their angles and magnetic limits are written as read: a circuit of 0 A keeps its current, a
// circuit without one stays without, and no limits at all stay none; the text written the second time is
// the first one's.
TEST(LineFile, WrittenCurrentsReadBackTheSame)
{
    Line line;
    line.step = 0.5;
    // As with the limits of the field, an absent key would read back as the defaults 75.4, 100 and
    // 200, so the empty list itself must be written.
    line.magneticLimits = {};
    line.circuits.push_back({"Tor 1", 400, 0.014, 2, 0.4, {{{-10.5, 22.0}, {0.0, 26.0}, {10.5, 22.0}}}, 1234.5, -12.75});
    // An unnamed circuit with a current of 0: a writer that skipped zeros would turn it into a
    // circuit without a current.
    line.circuits.push_back({"", 110, 0.01, 1, 0.0, {{{-5.0, 14.0}, {5.0, 14.0}, {0.0, 16.0}}}, 0.0, 1.0 / 3.0});
    // The angle must be written even though there is no current for it to belong to.
    line.circuits.push_back({"Tor 3", 220, 0.01, 1, 0.0, {{{-5.0, 30.0}, {5.0, 30.0}, {0.0, 34.0}}}, std::nullopt, 36.87});
    const std::string text = LineFileText(line);
    const LineFileResult read = ParseLineFile(text, "written.trasol");
    ASSERT_TRUE(std::holds_alternative<Line>(read)) << testing::PrintToString(std::get<1>(read));
    EXPECT_EQ(std::get<Line>(read), line);
    // Equal lines alone would not show a text that changes from one writing to the next; this
    // does.
    EXPECT_EQ(LineFileText(std::get<Line>(read)), text);
}

}  // namespace
}  // namespace line
