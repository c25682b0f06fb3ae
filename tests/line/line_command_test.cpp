// trasol-cli line as a shell runs it, against the line units run here on the same file.

#include <fstream>
#include <string>
#include <variant>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_process.h"
#include "cli/report_text.h"
#include "line/line_clearance.h"
#include "line/line_file.h"
#include "line/line_phasings.h"
#include "line/line_report.h"

namespace line {
namespace {

using cli_test::RunCli;

// Most tests here pass this path both to the command and to ReadLineFile, so the expected text is
// computed from the very file the command read. Refusals quote the path as it was given, which is
// why the expected messages below are built from this constant.
const std::string Example = std::string(TRASOL_EXAMPLES_DIR) + "/exercise5-variant2.trasol";

// The saved file has to equal the report exactly, while standard output has to equal that report
// after TerminalReport has converted it.
TEST(LineCommand, PrintsAndSavesTheReportAndDrawsTheChart)
{
    const cli_test::ScratchFolder folder;
    const auto saved = folder / "key.txt";
    const auto chart = folder / "key.png";
    const cli_test::CliRun run = RunCli({"line", Example, "--save", saved.string(), "--chart", chart.string()});
    // Stops the test here with the command's own error text, since the files read below are only
    // worth comparing after a successful run.
    ASSERT_EQ(run.status, 0) << run.err;
    const Line line = std::get<Line>(ReadLineFile(Example));
    const std::string report = LineReport(line, ComputeLine(line));
    EXPECT_EQ(cli_test::ReadFile(saved), report);
    EXPECT_EQ(run.out, cli::TerminalReport(report));
    // Compares the opening bytes of the PNG signature only, not the drawing. The escape \x89 ends
    // before P because P is no hexadecimal digit.
    EXPECT_THAT(cli_test::ReadFile(chart), testing::StartsWith("\x89PNG\r\n"));
}

TEST(LineCommand, PhasingsEndTheReport)
{
    // The same words in another order are refused: the subcommand has to precede its options.
    const cli_test::CliRun run = RunCli({"--phasings", "line", Example});
    ASSERT_EQ(run.status, 2) << "\"line\" comes first";
    const cli_test::CliRun ranked = RunCli({"line", Example, "--phasings"});
    ASSERT_EQ(ranked.status, 0) << ranked.err;
    const Line line = std::get<Line>(ReadLineFile(Example));
    const LineSolver solver(line);
    const PhasingComparison comparison = ComparePhasings(solver);
    // The comparison goes in by pointer as an optional third argument; the report is otherwise
    // that of the phasing given in the file.
    EXPECT_EQ(ranked.out, cli::TerminalReport(LineReport(line, solver.Solve(GivenPhasing(line)), &comparison)));
    // The count is written out, so this check is tied to the example file, unlike the comparison
    // above, which follows whatever the file holds.
    EXPECT_THAT(ranked.out, testing::HasSubstr("Porównano 36 kolejności faz"));
}

TEST(LineCommand, CsvHasXExEyAndE)
{
    const cli_test::CliRun run = RunCli({"line", Example, "--csv"});
    ASSERT_EQ(run.status, 0) << run.err;
    // The points start at −49 steps, so −24.5 means a step of 0.5 m.
    EXPECT_THAT(run.out, testing::StartsWith("x,Ex,Ey,E\n-24.5,"));
    // One header and 100 calculation points make 101 lines, the last also ending in a newline.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 101);
}

// --clearance prints each limit's distances and lift in the line's order, E then B, instead of the report;
// with --csv, which prints to the same place, it is refused.
TEST(LineCommand, ClearancePrintsARowPerLimit)
{
    const cli_test::CliRun run = RunCli({"line", Example, "--clearance"});
    ASSERT_EQ(run.status, 0) << run.err;
    const Line line = std::get<Line>(ReadLineFile(Example));
    const LineSolver solver(line);
    EXPECT_EQ(run.out, ClearanceCsv(ComputeClearances(solver, solver.Solve(GivenPhasing(line)))));
    EXPECT_THAT(run.out, testing::StartsWith("field,limit,distance_left,distance_right,lift\nE,1,"));
    // Only the electric limits are counted, so this holds as long as the example yields no flux
    // density; with it, a row for each magnetic limit would be added. The cast matches the signed
    // type std::count returns.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1 + static_cast<long>(line.limits.size()));
    // The second pair gives --surface first, yet its message names --clearance first: the wording
    // does not follow the order of the arguments.
    for (const auto& [options, message] :
         {std::pair{std::vector<std::string>{"--csv", "--clearance"}, "--csv and --clearance"},
          std::pair{std::vector<std::string>{"--surface", "--clearance"}, "--clearance and --surface"}}) {
        std::vector<std::string> arguments = {"line", Example};
        arguments.insert(arguments.end(), options.begin(), options.end());
        const cli_test::CliRun both = RunCli(arguments);
        EXPECT_EQ(both.status, 2);
        EXPECT_EQ(both.err, std::string("trasol-cli: ").append(message).append(
                                " both print to standard output: one at a time\n"));
        EXPECT_EQ(both.out, "");
    }
}

// --height computes the line at another height for one run, the report saying so; a height the file could
// not hold is refused as the file's would be, and so is a word that is not a number.
TEST(LineCommand, HeightOverridesTheFilesForOneRun)
{
    const cli_test::CliRun run = RunCli({"line", Example, "--height", "0.3"});
    ASSERT_EQ(run.status, 0) << run.err;
    Line line = std::get<Line>(ReadLineFile(Example));
    // If the example were already at 0.3 m, the test would pass even with the option ignored.
    ASSERT_NE(line.height, 0.3);
    line.height = 0.3;
    EXPECT_EQ(run.out, cli::TerminalReport(LineReport(line, ComputeLine(line))));
    EXPECT_THAT(run.out, testing::HasSubstr("obliczone na wysokości = 0.3 [m]"));
    // A height that is read but out of range is reported with the file and the value given; a
    // missing, repeated or unreadable one names the option alone. "1,5" must be refused whole, not
    // read as 1. The first element spells out its type so that the braced ones after it can
    // convert to it.
    for (const auto& [arguments, message] : {
             std::pair<std::vector<std::string>, std::string>{
                 {"line", Example, "--height", "-1"},
                 Example + ": --height -1: height: must be 0 or more: the field is computed above the ground"},
             {{"line", Example, "--height", "1001"}, Example + ": --height 1001: height: must be at most 1000 m"},
             {{"line", Example, "--height", "1,5"}, "--height needs a number (m): \"1,5\" is none"},
             {{"line", Example, "--height"}, "--height needs a number (m)"},
             {{"line", Example, "--height", "1", "--height", "2"}, "--height given twice"}}) {
        const cli_test::CliRun refused = RunCli(arguments);
        EXPECT_EQ(refused.status, 2) << message;
        EXPECT_EQ(refused.err, "trasol-cli: " + message + "\n");
        EXPECT_EQ(refused.out, "");
    }
}

// A file with a span of heights computed at the one height --height gives, as a file of that height is: the
// report states that height and names no height per row.
TEST(LineCommand, HeightOverridesTheFilesSpanOfHeightsForOneRun)
{
    const cli_test::ScratchFolder folder;
    const auto spanned = folder / "span.trasol";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the command opens it.
    std::ofstream(spanned) << "format = 1\nheights = [0.3, 2.0]\nstep = 1.0\n[[circuit]]\nvoltage = 400\n"
                              "radius = 0.014\nA = [-10.5, 22.0]\nB = [0.0, 26.0]\nC = [10.5, 22.0]\ncurrent = 800\n";
    const cli_test::CliRun spanRun = RunCli({"line", spanned.string()});
    ASSERT_EQ(spanRun.status, 0) << spanRun.err;
    // The file gives only the two ends of the span; the spacing of 0.1 m is not written in it.
    EXPECT_THAT(spanRun.out, testing::HasSubstr("obliczone na wysokościach od 0.3 do 2 [m] co 0.1 [m]"));
    const cli_test::CliRun run = RunCli({"line", spanned.string(), "--height", "1"});
    ASSERT_EQ(run.status, 0) << run.err;
    Line atOneHeight = std::get<Line>(ReadLineFile(spanned));
    // The span has to be emptied as well as the height set, so that the expected line is what a
    // file with a single height would give.
    atOneHeight.heights.clear();
    atOneHeight.height = 1.0;
    EXPECT_EQ(run.out, cli::TerminalReport(LineReport(atOneHeight, ComputeLine(atOneHeight))));
    EXPECT_THAT(run.out, testing::HasSubstr("obliczone na wysokości = 1 [m]"));
    EXPECT_THAT(run.out, testing::Not(testing::HasSubstr("h [m]")));
}

// A refused file: its reasons on standard error, nothing computed, nothing written, status 2.
TEST(LineCommand, RefusedFileAndWrongCommandLines)
{
    const cli_test::ScratchFolder folder;
    const auto file = folder / "typo.trasol";
    std::ofstream(file) << "format = 1\nstep = 1\n[[circuit]]\nvoltge = 400\nradius = 0.01\n"
                           "A = [0, 10]\nB = [3, 10]\nC = [6, 10]\n";
    const auto saved = folder / "key.txt";
    const cli_test::CliRun refused = RunCli({"line", file.string(), "--save", saved.string()});
    EXPECT_EQ(refused.status, 2);
    // The misspelt key opens the fourth line of the file, hence 4:1. Comparing the whole text also
    // shows that no second message follows.
    EXPECT_EQ(refused.err, "trasol-cli: " + file.string() + ":4:1: circuit 1: unknown key \"voltge\"\n");
    EXPECT_EQ(refused.out, "");
    EXPECT_FALSE(std::filesystem::exists(saved));

    // Each row breaks one rule of the command line, and the whole of standard error is compared,
    // so an additional message would fail too. The last row expects the system's own wording for a
    // missing file.
    for (const auto& [arguments, message] :
         {std::pair<std::vector<std::string>, std::string>{{"line"}, "trasol-cli line needs a line file: trasol-cli line FILE"},
          {{"line", Example, "--chart", "key.bmp"}, "key.bmp: unknown chart format (the file name must end in .png, .svg or .pdf)"},
          {{"line", Example, "--save"}, "--save needs a file name"},
          {{"line", Example, "--states-chart", "s.png"}, "unknown option for a line: --states-chart"},
          {{"line", Example, Example}, "one line file at a time: \"" + Example + "\" is a second"},
          {{"line", (folder / "none.trasol").string()}, (folder / "none.trasol").string() + ": No such file or directory"}}) {
        const cli_test::CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.err, "trasol-cli: " + message + "\n");
    }
}

// A table header of 300 000 parts, which once ran the parser out of stack: refused, status 2, no signal.
TEST(LineCommand, HeaderOfManyPartsIsRefusedNotACrash)
{
    const cli_test::ScratchFolder folder;
    const auto file = folder / "s.trasol";
    std::string header = "[a";
    // Starts at 1 because the header already holds its first part: 299 999 more make 300 000.
    for (int part = 1; part < 300000; ++part)
        header += ".a";
    std::ofstream(file) << "format=1\nstep=1\n" << header << "]\n";
    const cli_test::CliRun run = RunCli({"line", file.string()});
    EXPECT_EQ(run.status, 2);
    // After the bracket in column 1, part n stands in column 2n, so the eighth is in column 16 and
    // column 17 is the dot that would begin a ninth. The position shows that reading stops there,
    // not at the header's end.
    EXPECT_EQ(run.err, "trasol-cli: " + file.string() +
                           ":3:17: a key of more than 8 dotted parts (a line file's keys have one)\n");
    EXPECT_EQ(run.out, "");
}

}  // namespace
}  // namespace line
