// trasol-cli run as a process: exit statuses, messages, the report on standard output, Qt start-up.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "cli_arguments.h"
#include "cli_process.h"
#include "engine/windows1250.h"
#include "example_inputs.h"

namespace {

using cli_test::CliRun;
using cli_test::WorkedArguments;
using cli_test::Plus;
using cli_test::RunCli;
using cli_test::ScratchFolder;
using cli_test::Without;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StartsWith;

std::vector<std::string> Exercise1(const std::vector<std::string>& more = {})
{
    return Plus(Plus({"1"}, WorkedArguments(1)), more);
}

struct StatusCase {
    std::string what;
    std::vector<std::string> arguments;
    int status;
    std::string message;  // standard error, a line of its own
};

void PrintTo(const StatusCase& c, std::ostream* out)
{
    *out << c.what;
}

class ExitStatus : public testing::TestWithParam<StatusCase> {};

TEST_P(ExitStatus, ComesWithOneLineOnStandardError)
{
    const CliRun run = RunCli(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    EXPECT_EQ(run.err, "trasol-cli: " + GetParam().message + "\n");
    if (GetParam().status == 2) {
        EXPECT_EQ(run.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ExitStatus,
    testing::Values(
        StatusCase{"no arguments", {}, 2,
                   "no exercise given (usage: trasol-cli TASK NAME=VALUE..., or trasol-cli --help)"},
        StatusCase{"unknown exercise", {"9", "xA=1"}, 2, "unknown exercise \"9\": TASK is 1 to 6"},
        StatusCase{"missing names", Plus({"1"}, Without(WorkedArguments(1), {"xB", "rg"})), 2,
                   "missing inputs of exercise 1: xB rg"},
        StatusCase{"decimal comma", Plus(Without(Exercise1(), {"xA"}), {"xA=1,5"}), 2,
                   "xA: \"1,5\" is not a number"},
        StatusCase{"name given twice", Exercise1({"s=1"}), 2, "s given twice"},
        StatusCase{"unknown name", Exercise1({"x=1"}), 2, "exercise 1 has no input \"x\""},
        StatusCase{"variant of exercise 4", Plus({"4", "variant=1"}, WorkedArguments(1)), 2,
                   "exercise 4 has no variant"},
        StatusCase{"unknown chart format", Exercise1({"--chart", "chart.jpg"}), 2,
                   "chart.jpg: unknown chart format (the file name must end in .png, .svg or .pdf)"},
        StatusCase{"states chart of exercise 1", Exercise1({"--states-chart", "s.png"}), 2,
                   "--states-chart is for exercise 6 only"},
        StatusCase{"report into a missing folder", Exercise1({"--save", "/nonexistent/key.txt"}), 1,
                   "/nonexistent/key.txt: No such file or directory"},
        StatusCase{"report onto a folder", Exercise1({"--save", "/"}), 1, "/: Is a directory"},
        StatusCase{"report onto a full device", Exercise1({"--save", "/dev/full"}), 1,
                   "/dev/full: written only in part: No space left on device"},
        StatusCase{"chart into a missing folder", Exercise1({"--chart", "/nonexistent/chart.pdf"}), 1,
                   "/nonexistent/chart.pdf: No such file or directory"},
        StatusCase{"variant exercise 1 does not have", Exercise1({"variant=3"}), 0,
                   "no report: exercise 1 has no variant 3 (only 1 or 2)"},
        StatusCase{"variant exercise 6 does not have",
                   Plus({"6", "variant=0", "--save", "/dev/null"}, cli_test::WorkedArguments(6)), 0,
                   "no report: exercise 6 has no variant 0 (only 1 to 4)"}));

// A report that does not fit, under a limit on the size of files as a full disk would set one: the run
// says so and fails, and the report saved earlier under that name is left as it was, alone in its folder.
TEST(Command, AReportThatCannotBeWrittenLeavesTheEarlierOneAsItWas)
{
    const ScratchFolder folder;
    const std::filesystem::path key = folder / "key.txt";
    const std::string earlier = "ZADANIE NR 1\r\nthe earlier report\r\n";
    std::ofstream(key, std::ios::binary) << earlier;
    // Files of 1 KiB at most; the signal the kernel sends at the limit is ignored, so the write fails
    // instead. The report on standard output goes where no limit applies.
    const CliRun run = cli_test::RunProgram(
        Plus({"/bin/sh", "-c", "ulimit -f 2 && trap '' XFSZ && exec \"$@\" >/dev/null", "sh", TRASOL_CLI},
             Exercise1({"--save", key.string()})));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "trasol-cli: " + key.string() + ": not saved, an earlier file is left as it was: File too large\n");
    EXPECT_EQ(cli_test::ReadFile(key), earlier);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), std::filesystem::directory_iterator()), 1);
}

TEST(Command, PrintsTheReportAsUtf8WithLineFeeds)
{
    const CliRun run = RunCli(Exercise1({"variant=2"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, StartsWith("ZADANIE NR 1 - do obliczeń przyjęto wariant 2\n\nZnamionowe napięcie"));
    EXPECT_EQ(run.out.find('\r'), std::string::npos);

    CWykres chart;
    const auto report = exercises::RunExercise1(exercises::test::M52Example(), 2, chart).report;
    ASSERT_TRUE(report);
    std::string expected = engine::Windows1250ToUtf8(*report);
    std::erase(expected, '\r');  // the report holds no CR but those of its CR LF line ends
    EXPECT_EQ(run.out, expected);
}

TEST(Command, KeepsStandardOutputEmptyWithoutAReport)
{
    const CliRun run = RunCli(Exercise1({"variant=0"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "");
}

TEST(Command, ListsEveryExercisesNamesWithTheirUnitsInItsHelp)
{
    const CliRun run = RunCli({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_THAT(run.out, StartsWith("Usage: trasol-cli TASK NAME=VALUE..."));
    for (const char* line : {"  xAL     [m]   left circuit, phase A: x of the phase conductor\n",
                             "  U2      [kV]  line 2: rated phase-to-phase voltage\n",
                             "  d       [m]   distance between the conductors of a bundle\n",
                             "  variant       phase arrangement, 1 to 4; 1 when not given\n",
                             "\nExercise 6: tower M52"})
        EXPECT_THAT(run.out, HasSubstr(line));
}

// Without a chart Qt is not started at all: a Qt platform that does not exist cannot stop the run.
TEST(Command, StartsNoQtWithoutAChart)
{
    const CliRun run = RunCli(Exercise1({"--csv"}), {"QT_QPA_PLATFORM=none-such"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
}

// With a chart Qt starts on the offscreen platform: no display is there, none is needed.
TEST(Command, DrawsAChartWithoutADisplay)
{
    const ScratchFolder folder;
    const CliRun run = RunCli(Exercise1({"--chart", (folder / "chart.png").string()}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_TRUE(std::filesystem::exists(folder / "chart.png"));
}

TEST(Command, UsesThePlatformTheCallerChose)
{
    const ScratchFolder folder;
    const CliRun run = RunCli(Exercise1({"--chart", (folder / "chart.png").string()}), {"QT_QPA_PLATFORM=minimal"});
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "chart.png"));
    const CliRun refused = RunCli(Exercise1({"--chart", (folder / "chart.png").string()}), {"QT_QPA_PLATFORM=none-such"});
    EXPECT_NE(refused.status, 0);
}

// A broken installation without the chart module still computes and saves, and says why it draws no chart.
TEST(Command, SaysWhyItDrawsNoChartWithoutItsModule)
{
    const ScratchFolder folder;
    std::filesystem::copy_file(TRASOL_CLI, folder / "trasol-cli");
    const CliRun run = cli_test::RunProgram(Plus({(folder / "trasol-cli").string()},
                                                 Exercise1({"--save", (folder / "key.txt").string(), "--chart",
                                                            (folder / "chart.png").string()})));
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: no chart can be drawn: " + folder.path().parent_path().string() +
                                      "/lib/.*/trasol-cli-charts.so: cannot open shared object file: No such file or "
                                      "directory\ntrasol-cli: .*/chart.png: the chart could not be drawn\n"));
    EXPECT_THAT(run.out, StartsWith("ZADANIE NR 1"));
    EXPECT_THAT(cli_test::ReadFile(folder / "key.txt"), StartsWith("ZADANIE NR 1"));
    EXPECT_FALSE(std::filesystem::exists(folder / "chart.png"));
}

// Without the workbook module a workbook can be neither written nor read, and the command says why; a CSV
// class list still runs.
TEST(Command, SaysWhyItReadsAndWritesNoWorkbookWithoutItsModule)
{
    const ScratchFolder folder;
    std::filesystem::copy_file(TRASOL_CLI, folder / "trasol-cli");
    const std::string program = (folder / "trasol-cli").string();
    const std::string missing = folder.path().parent_path().string() +
                                "/lib/.*/trasol-cli-workbooks.so: cannot open shared object file: No such file or "
                                "directory\n";
    const CliRun written = cli_test::RunProgram({program, "--batch-template", "1", (folder / "class.xlsx").string()});
    EXPECT_EQ(written.status, 1);
    EXPECT_THAT(written.err, MatchesRegex("trasol-cli: .*/class.xlsx: no workbook can be written: " + missing));
    EXPECT_FALSE(std::filesystem::exists(folder / "class.xlsx"));

    std::filesystem::copy_file(std::filesystem::path(TRASOL_CLASS_LISTS) / "calc.xlsx", folder / "calc.xlsx");
    const CliRun read = cli_test::RunProgram({program, "--batch", (folder / "calc.xlsx").string()});
    EXPECT_EQ(read.status, 2);
    EXPECT_THAT(read.err, MatchesRegex("trasol-cli: .*calc.xlsx: no workbook can be read: " + missing));

    const CliRun csv = cli_test::RunProgram({program, "--batch-template", "1"});
    EXPECT_EQ(csv.status, 0);
    EXPECT_THAT(csv.out, StartsWith("task,xA,yA"));
}

TEST(Command, FailsWhenStandardOutputCannotBeWritten)
{
    const CliRun run = cli_test::RunProgram({"/bin/sh", "-c", std::string(TRASOL_CLI) + " --help > /dev/full"});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "trasol-cli: standard output: No space left on device\n");
}

}  // namespace
