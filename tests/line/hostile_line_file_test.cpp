// Line files made to harm whoever opens them (a student may hand one in): each is refused with its reason
// at its place, and nothing of it reaches a report or a terminal raw.

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "line/line_file.h"
#include "scratch_folder.h"

namespace line {
namespace {

// A sound single-circuit line. The cases below add lines at its end (line 12 on, in its earth wire's
// table), after its first two lines (line 3 on, keys of the line itself), or in place of some of its text.
const std::string Head = "format = 1\nstep = 1.0\n";  // lines 1, 2
const std::string Body =
    "[[circuit]]\n"             // 3
    "voltage = 400\n"           // 4
    "radius = 0.014\n"          // 5
    "A = [-10.5, 22.0]\n"       // 6
    "B = [0.0, 26.0]\n"         // 7
    "C = [10.5, 22.0]\n"        // 8
    "[[earth_wire]]\n"          // 9
    "position = [0.0, 34.0]\n"  // 10
    "radius = 0.008\n";         // 11

std::string Repeated(const std::string& text, int times)
{
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// `parts` parts of one letter each: a.a.a…
std::string DottedKey(int parts)
{
    return "a" + Repeated(".a", parts - 1);
}

std::string AtEnd(const std::string& lines)
{
    return Head + Body + lines;
}

std::string AtTop(const std::string& lines)
{
    return Head + lines + Body;
}

// The sound file with the first `from` in it replaced.
std::string Replaced(const std::string& from, const std::string& to)
{
    std::string text = Head + Body;
    text.replace(text.find(from), from.size(), to);
    return text;
}

struct HostileFile {
    const char* what;
    std::string text;
    std::vector<std::string> messages;
};

class Hostile : public testing::TestWithParam<HostileFile> {};

TEST_P(Hostile, IsRefusedWithItsReasonAtItsPlace)
{
    const LineFileResult read = ParseLineFile(GetParam().text, "hostile.trasol");
    ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << GetParam().what;
    EXPECT_EQ(std::get<std::vector<std::string>>(read), GetParam().messages) << GetParam().what;
}

const std::string TooManyParts = ": a key of more than 8 dotted parts (a line file's keys have one)";
const std::string TooDeep =
    ": lists and inline tables nested more than 8 deep (a line file needs one level, as in A = [x, y])";
const std::string ControlCharacter = "; a text may hold no control character but the tab";

INSTANTIATE_TEST_SUITE_P(
    LineFile, Hostile,
    testing::Values(
        // Nesting and dotted keys the parser would recurse on until the stack ends: refused where the
        // ninth level or part begins, before the parser sees the file.
        HostileFile{"a table header of 300 000 parts", AtEnd("[" + DottedKey(300000) + "]\n"),
                    {"hostile.trasol:12:17" + TooManyParts}},
        HostileFile{"a table-array header of nine parts", AtEnd("[[" + DottedKey(9) + "]]\n"),
                    {"hostile.trasol:12:18" + TooManyParts}},
        HostileFile{"a dotted key of 300 000 parts", AtEnd(DottedKey(300000) + " = 1\n"),
                    {"hostile.trasol:12:16" + TooManyParts}},
        HostileFile{"quoted parts holding dots", AtEnd(Repeated("\"a.b\".", 9) + "c = 1\n"),
                    {"hostile.trasol:12:48" + TooManyParts}},
        HostileFile{"a key of an inline table", AtEnd("x = {" + DottedKey(9) + " = 1}\n"),
                    {"hostile.trasol:12:21" + TooManyParts}},
        HostileFile{"lists nested 300 000 deep", AtEnd("x = " + Repeated("[", 300000) + Repeated("]", 300000) + "\n"),
                    {"hostile.trasol:12:13" + TooDeep}},
        HostileFile{"inline tables nested 300 000 deep",
                    AtEnd("x = " + Repeated("{a=", 300000) + "1" + Repeated("}", 300000) + "\n"),
                    {"hostile.trasol:12:29" + TooDeep}},
        HostileFile{"lists over several lines, with comments", AtEnd("x = [\n" + Repeated("[  # [[[[[[[[[\n", 8)),
                    {"hostile.trasol:20:1" + TooDeep}},
        // The column counts characters: "ąę" is two, of four bytes.
        HostileFile{"a list nested nine deep after Polish letters",
                    Replaced("A = [-10.5, 22.0]", "A = [\"ąę\", [[[[[[[[1]]]]]]]]]"), {"hostile.trasol:6:19" + TooDeep}},
        // Where a string ends the brackets count again.
        HostileFile{"a multi-line string ending in a quote and its closing three",
                    AtEnd("x = [\"\"\"a[[[[[[[[[[\"\"\"\", " + Repeated("[", 8) + "\n"), {"hostile.trasol:12:33" + TooDeep}},
        HostileFile{"a backslash in a literal string, which escapes nothing",
                    AtEnd("x = ['\\', " + Repeated("[", 8) + "\n"), {"hostile.trasol:12:18" + TooDeep}},
        HostileFile{"an escaped quote in a basic string", AtEnd("x = [\"\\\"[[[[[[[[[\", " + Repeated("[", 8) + "\n"),
                    {"hostile.trasol:12:28" + TooDeep}},
        HostileFile{"a comment ends at its line", AtEnd("# [[[[[[[[[\n" + DottedKey(9) + " = 1\n"),
                    {"hostile.trasol:13:16" + TooManyParts}},

        // Control characters, which would retitle or clear a terminal and forge lines of a report.
        HostileFile{"an escape sequence in the title", AtTop("title = \"\\u001b]0;X\\u0007\\u001b[2J\"\n"),
                    {"hostile.trasol:3:9: title: holds the control character U+001B" + ControlCharacter}},
        HostileFile{"a line end in a circuit's name", Replaced("voltage", "name = \"Tor 1\\r\\nForged line\"\nvoltage"),
                    {"hostile.trasol:4:8: circuit 1, name: holds the control character U+000D" + ControlCharacter}},
        HostileFile{"a C1 character in a name, as UTF-8", Replaced("voltage", "name = \"Tor \u0085\"\nvoltage"),
                    {"hostile.trasol:4:8: circuit 1, name: holds the control character U+0085" + ControlCharacter}},
        HostileFile{"DEL in the title", AtTop("title = \"a\\u007F\"\n"),
                    {"hostile.trasol:3:9: title: holds the control character U+007F" + ControlCharacter}},
        HostileFile{"an unknown key holding control characters, echoed escaped",
                    AtTop("\"\\u001b[2J\\u009b\\n\" = 1\n"), {"hostile.trasol:3:1: unknown key \"\\x1B[2J\\u009B\\n\""}},

        // Numbers beyond any cross-section, which the engine would turn into infinities and NaN.
        HostileFile{"a coordinate of 1e155", Replaced("[-10.5, 22.0]", "[1e155, 22.0]"),
                    {"hostile.trasol:6:5: circuit 1, A: x = 1e+155 m lies more than 10000 m from the line axis"}},
        HostileFile{"a wire a little more than 10 km off the axis", Replaced("[0.0, 34.0]", "[-10000.5, 34.0]"),
                    {"hostile.trasol:10:12: earth wire 1, position: x = -10000.5 m lies more than 10000 m from the "
                     "line axis"}},
        HostileFile{"a wire 2 km high", Replaced("[0.0, 26.0]", "[0.0, 2000]"),
                    {"hostile.trasol:7:5: circuit 1, B: y = 2000 m lies more than 1000 m above the ground"}},
        HostileFile{"a wire below the ground", Replaced("[0.0, 26.0]", "[0.0, -26.0]"),
                    {"hostile.trasol:7:5: circuit 1, B: a wire at or below the ground (y = -26 m, radius 0.014 m)"}},
        HostileFile{"an infinite coordinate", Replaced("[0.0, 26.0]", "[0.0, inf]"),
                    {"hostile.trasol:7:5: circuit 1, B: must be two finite numbers"}},
        HostileFile{"a height below the ground", AtTop("height = -5\n"),
                    {"hostile.trasol:3:10: height: must be 0 or more: the field is computed above the ground"}},
        HostileFile{"a height of 2 km", AtTop("height = 2000\n"), {"hostile.trasol:3:10: height: must be at most 1000 m"}},
        HostileFile{"a span of heights up to 2 km", AtTop("heights = [0.3, 2000]\n"),
                    {"hostile.trasol:3:11: heights: must be at most 1000 m"}},
        // Each height of a span is a profile computed: a span holds at most 1000 of them.
        HostileFile{"a span of ten thousand heights", AtTop("heights = [0, 1000]\n"),
                    {"hostile.trasol:3:11: heights: holds more than 1000 heights 0.1 m apart: a span may be at most "
                     "99.9 m"}},
        HostileFile{"a step taking the points beyond 10 km", Replaced("step = 1.0", "step = 200.5"),
                    {"hostile.trasol:2:8: step: must be at most 200 m"}},
        HostileFile{"a radius of 2 m", Replaced("radius = 0.014", "radius = 2"),
                    {"hostile.trasol:5:10: circuit 1, radius: must be at most 1 m"}},
        HostileFile{"an earth wire's radius of 1e300", Replaced("radius = 0.008", "radius = 1e300"),
                    {"hostile.trasol:11:10: earth wire 1, radius: must be at most 1 m"}},
        HostileFile{"a bundle spacing of 20 m", Replaced("radius = 0.014", "radius = 0.014\nbundle = 2\nspacing = 20"),
                    {"hostile.trasol:7:11: circuit 1, spacing: must be at most 10 m"}}),
    [](const testing::TestParamInfo<HostileFile>& info) { return "case" + std::to_string(info.index); });

// At the limits, and where brackets, dots and tabs are only text, the file is read.
TEST(LineFile, NestingDotsAndTabsWithinTheLimitsAreRead)
{
    for (const std::string& text :
         {AtTop("title = \"[[[[[[[[[[ a.a.a.a.a.a.a.a.a.a # \\\"[[[[[[[[[[\"  # [[[[[[[[[[\n"),
          AtTop("title = '''it's [[[[[[[[[[ a.a.a.a.a.a.a.a.a'''\n"),
          AtTop("title = \"\"\"\"\" [[[[[[[[[[ a.a.a.a.a.a.a.a.a\"\"\"\n"),
          Replaced("voltage", "name = \"Tor\t1\"\nvoltage"), Replaced("step = 1.0", "step = 200"),
          Replaced("[0.0, 26.0]", "[10000, 1000]"), AtTop("height = 0\n")}) {
        const LineFileResult read = ParseLineFile(text, "sound.trasol");
        EXPECT_TRUE(std::holds_alternative<Line>(read)) << text << testing::PrintToString(std::get<1>(read));
    }
    // Eight levels and eight parts reach the parser, which reads them and finds a key a line file has not.
    for (const std::string& text :
         {AtTop("x = [[[[[[[[1]]]]]]]]\n"), AtTop("x." + DottedKey(7) + " = 1\n"), AtTop("x = {" + DottedKey(8) + " = 1}\n")}) {
        const LineFileResult read = ParseLineFile(text, "sound.trasol");
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << text;
        EXPECT_EQ(std::get<std::vector<std::string>>(read), std::vector<std::string>{"sound.trasol:3:1: unknown key \"x\""});
    }
}

// What is not a line file at all is refused by what it is, the file named, without being read.
TEST(LineFile, NotAFileIsRefusedByWhatItIs)
{
    const testing_support::ScratchFolder folder;
    const std::filesystem::path pipe = folder / "pipe.trasol";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::filesystem::path large = folder / "large.trasol";
    std::ofstream(large) << AtEnd("");
    std::filesystem::resize_file(large, (16u << 20) + 1);
    std::filesystem::create_directory(folder / "folder.trasol");
    for (const auto& [path, reason] : {std::pair{folder / "folder.trasol", "is a folder, not a file"},
                                       std::pair{pipe, "is a named pipe, not a file"},
                                       std::pair{std::filesystem::path("/dev/zero"), "is a device, not a file"},
                                       std::pair{large, "is larger than 16 MiB, more than any such file holds"},
                                       std::pair{folder / "none.trasol", "No such file or directory"}}) {
        const LineFileResult read = ReadLineFile(path);
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read)) << path;
        EXPECT_EQ(std::get<std::vector<std::string>>(read), std::vector<std::string>{path.string() + ": " + reason});
    }
}

// A file's name is quoted in its messages with its control characters escaped, as what it holds is.
TEST(LineFile, NameWithControlCharactersIsEscapedInItsMessages)
{
    const testing_support::ScratchFolder folder;
    const std::filesystem::path file = folder / "\x1B]0;X\x07\n.trasol";
    std::ofstream(file) << Replaced("step = 1.0", "step = 0");
    const std::string shown = (folder / "\\x1B]0;X\\x07\\n.trasol").string();
    for (const auto& [path, message] : {std::pair{file, shown + ":2:8: step: must be more than 0"},
                                        std::pair{folder / "\x1B[2J", (folder / "\\x1B[2J").string() + ": No such file or directory"}}) {
        const LineFileResult read = ReadLineFile(path);
        ASSERT_TRUE(std::holds_alternative<std::vector<std::string>>(read));
        EXPECT_EQ(std::get<std::vector<std::string>>(read), std::vector<std::string>{message});
    }
}

}  // namespace
}  // namespace line
