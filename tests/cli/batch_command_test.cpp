// trasol-cli --batch run as a process: rows of every exercise against the single commands, bad rows and
// bad files with their messages and exit statuses, standard input, the template, the progress bar.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "cli/exercise_table.h"
#include "cli_arguments.h"
#include "cli_process.h"
#include "example_inputs.h"
#include "platform/number_text.h"

namespace {

using cli_test::CliRun;
using cli_test::Joined;
using cli_test::Plus;
using cli_test::RunCli;
using cli_test::ScratchFolder;
using testing::ContainsRegex;
using testing::HasSubstr;
using testing::MatchesRegex;

// The one line that sums a batch up, whatever the time it took.
std::string Summary(const std::string& rows)
{
    return "trasol-cli: " + rows + ", [0-9]+\\.[0-9][0-9] s\n";
}

// A Qt PDF holds the moment it was made; everything else in it is the same from run to run.
std::string WithoutCreationDate(std::string pdf)
{
    return std::regex_replace(pdf, std::regex("/CreationDate \\(D:[0-9]+Z\\)"), "/CreationDate ()");
}

void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr) << path;
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
}

// Runs `command` with /bin/sh in `folder`.
CliRun RunShell(const std::filesystem::path& folder, const std::string& command,
                const std::vector<std::string>& environment = {})
{
    return cli_test::RunProgram({"/bin/sh", "-c", "cd \"$0\" && " + command, folder.string()}, environment);
}

// The report fixture of an exercise's worked layout, in the variant the fixture names.
std::filesystem::path WorkedReportFixture(int exercise)
{
    return std::filesystem::path(EXERCISES_FIXTURE_DIR) / ("Exercise" + std::to_string(exercise) + "_report.txt");
}

std::string Cli()
{
    return std::string("'") + TRASOL_CLI + "'";
}

// One row of a batch: an exercise's inputs, its variant, and the files it writes.
struct BatchRow {
    std::string task;
    std::vector<std::string> assignments;  // NAME=VALUE
    std::string variant;                   // empty for none
    std::string save, chart, statesChart, csv;
};

// Every column any row uses: the task, every exercise's inputs, the variant and the files.
std::vector<std::string> MixedHeader()
{
    std::vector<std::string> header = {"task"};
    for (const cli::Exercise& exercise : cli::Exercises()) {
        for (const exercises::InputDescription& input : exercise.inputs) {
            if (std::find(header.begin(), header.end(), input.name) == header.end())
                header.emplace_back(input.name);
        }
    }
    return Plus(header, {"variant", "save", "chart", "states-chart", "csv"});
}

std::string LineOf(const std::vector<std::string>& header, const BatchRow& row)
{
    std::vector<std::string> cells;
    for (const std::string& column : header) {
        std::string cell;
        for (const std::string& word : row.assignments) {
            if (word.starts_with(column + "="))
                cell = word.substr(column.size() + 1);
        }
        if (column == "task")
            cell = row.task;
        else if (column == "variant")
            cell = row.variant;
        else if (column == "save")
            cell = row.save;
        else if (column == "chart")
            cell = row.chart;
        else if (column == "states-chart")
            cell = row.statesChart;
        else if (column == "csv")
            cell = row.csv;
        cells.push_back(cell);
    }
    return Joined(cells);
}

std::string BatchText(const std::vector<BatchRow>& rows)
{
    const std::vector<std::string> header = MixedHeader();
    std::string text = Joined(header) + "\n";
    for (const BatchRow& row : rows)
        text += LineOf(header, row) + "\n";
    return text;
}

// The same inputs with the voltage (the first input named U…) changed, so that two rows of one exercise
// give different files.
std::vector<std::string> OtherVoltage(std::vector<std::string> assignments)
{
    for (std::string& word : assignments) {
        if (word.starts_with("U")) {
            word = word.substr(0, word.find('=')) + "=333";
            break;
        }
    }
    return assignments;
}

// Two rows of each exercise, between them every chart format, the operating-states chart and the profiles.
std::vector<BatchRow> RowsOfEveryExercise()
{
    const std::vector<std::pair<std::string, std::vector<std::string>>> exercises = {
        {"1", cli_test::WorkedArguments(1)},        {"2", cli_test::WorkedArguments(2)},
        {"3", cli_test::WorkedArguments(3)}, {"4", cli_test::WorkedArguments(4)},
        {"5", cli_test::WorkedArguments(5)},         {"6", cli_test::WorkedArguments(6)},
    };
    std::vector<BatchRow> rows;
    for (const auto& [task, assignments] : exercises) {
        const bool hasVariant = cli::FindExercise(std::stoi(task))->variantCount > 0;
        const std::string key = "key" + task;
        BatchRow first{task, assignments, hasVariant ? "2" : "", key + "a.txt", key + "a.png", "", key + "a.csv"};
        BatchRow second{task, OtherVoltage(assignments), "", key + "b.txt", key + "b.svg", "", ""};
        if (task == "6") {
            first.statesChart = key + "a-states.pdf";
            second.chart = key + "b.pdf";
            second.statesChart = key + "b-states.png";
        }
        rows.push_back(first);
        rows.push_back(second);
    }
    return rows;
}

// The single command of a row, with its files in `folder` and the profiles on standard output.
CliRun RunSingle(const BatchRow& row, const std::filesystem::path& folder)
{
    std::vector<std::string> words = Plus({row.task}, row.assignments);
    if (!row.variant.empty())
        words.push_back("variant=" + row.variant);
    words = Plus(words, {"--csv", "--save", (folder / row.save).string()});
    if (!row.chart.empty())
        words = Plus(words, {"--chart", (folder / row.chart).string()});
    if (!row.statesChart.empty())
        words = Plus(words, {"--states-chart", (folder / row.statesChart).string()});
    return RunCli(words);
}

void ExpectSameFile(const std::filesystem::path& batch, const std::filesystem::path& single)
{
    SCOPED_TRACE(batch.filename().string());
    ASSERT_TRUE(std::filesystem::exists(batch));
    std::string expected = cli_test::ReadFile(single);
    std::string written = cli_test::ReadFile(batch);
    if (batch.extension() == ".pdf") {
        expected = WithoutCreationDate(expected);
        written = WithoutCreationDate(written);
    }
    EXPECT_FALSE(written.empty());
    EXPECT_TRUE(written == expected);  // not EXPECT_EQ: the bytes of a PNG are no message
}

TEST(Batch, WritesEveryFileAsTheSingleCommandWritesIt)
{
    const std::vector<BatchRow> rows = RowsOfEveryExercise();
    const ScratchFolder folder;
    std::filesystem::create_directory(folder / "single");
    WriteText(folder / "class.csv", BatchText(rows));

    const CliRun batch = RunShell(folder.path(), Cli() + " --batch class.csv");
    EXPECT_EQ(batch.status, 0);
    EXPECT_EQ(batch.out, "");
    EXPECT_THAT(batch.err, MatchesRegex(Summary("12 rows done, 0 failed")));

    for (const BatchRow& row : rows) {
        SCOPED_TRACE("exercise " + row.task + ", " + row.save);
        const CliRun single = RunSingle(row, folder / "single");
        ASSERT_EQ(single.status, 0) << single.err;
        ExpectSameFile(folder / row.save, folder / "single" / row.save);
        ExpectSameFile(folder / row.chart, folder / "single" / row.chart);
        if (!row.statesChart.empty())
            ExpectSameFile(folder / row.statesChart, folder / "single" / row.statesChart);
        if (!row.csv.empty()) {
            EXPECT_EQ(cli_test::ReadFile(folder / row.csv), single.out);
        }
    }
    // Nothing but the files the rows name.
    const auto written = std::distance(std::filesystem::directory_iterator(folder.path()), {});
    EXPECT_EQ(written, 2 + 12 + 12 + 2 + 6);  // the batch, "single", saves, charts, states charts, profiles
}

TEST(Batch, ReportsEachBadRowWithItsLineAndGoesOn)
{
    const std::vector<std::string> one = cli_test::WorkedArguments(1);
    const std::vector<std::string> header = MixedHeader();
    const auto line = [&header](const BatchRow& row) { return LineOf(header, row) + "\n"; };
    std::string text = Joined(header) + "\n";
    text += line({"1", one, "", "good1.txt", "", "", ""});                                         // 2
    text += line({"1", cli_test::Without(one, {"yB", "s"}), "", "missing.txt", "", "", ""});       // 3
    text += line({"1", Plus(cli_test::Without(one, {"U"}), {"U=220kV"}), "", "nan.txt", "", "", ""});  // 4
    text += "\n";                                                                                  // 5
    text += line({"8", one, "", "task.txt", "", "", ""});                                          // 6
    text += line({"1", one, "", "unwritten.txt", "class.csv/c.png", "", ""});                      // 7
    text += line({"4", cli_test::WorkedArguments(4), "", "good1.txt", "", "", ""});                // 8
    text += line({"1", one, "3", "novariant.txt", "", "", ""});                                    // 9
    text += "1,2,3\n";                                                                             // 10
    text += "\"1,\"\"quoted\"\"\n,and on\",2\n";                                                  // 11, 12
    text += line({"1", one, "2", "good2.txt", "good2.png", "", ""});                               // 13
    text += line({"1", one, "", "./class.csv", "", "", ""});                                       // 14
    const ScratchFolder folder;
    WriteText(folder / "class.csv", text);

    const CliRun run = RunShell(folder.path(), Cli() + " --batch class.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    const std::string columns = std::to_string(header.size());
    EXPECT_THAT(run.err,
                MatchesRegex("trasol-cli: line 3: missing inputs of exercise 1: yB s\n"
                             "trasol-cli: line 4: U: \"220kV\" is not a number\n"
                             "trasol-cli: line 6: unknown exercise \"8\": TASK is 1 to 6\n"
                             "trasol-cli: line 7: class.csv/c.png: Not a directory\n"
                             "trasol-cli: line 8: good1.txt: also written by line 2\n"
                             "trasol-cli: line 9: no report: exercise 1 has no variant 3 \\(only 1 or 2\\)\n"
                             "trasol-cli: line 10: 3 fields where the header has " + columns + "\n"
                             "trasol-cli: line 11: 2 fields where the header has " + columns + "\n"
                             "trasol-cli: line 14: ./class.csv: the batch file itself\n" +
                             Summary("2 rows done, 9 failed")));

    // The rows that are done wrote their files; the bad ones nothing they were refused for.
    EXPECT_EQ(cli_test::ReadFile(folder / "good1.txt").substr(0, 12), "ZADANIE NR 1");
    EXPECT_TRUE(std::filesystem::exists(folder / "good2.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "good2.png"));
    for (const char* refused : {"missing.txt", "nan.txt", "task.txt", "novariant.txt"})
        EXPECT_FALSE(std::filesystem::exists(folder / refused)) << refused;
    EXPECT_EQ(cli_test::ReadFile(folder / "class.csv"), text);
    // A row whose chart could not be written keeps the report it wrote in full.
    EXPECT_EQ(cli_test::ReadFile(folder / "unwritten.txt"), cli_test::ReadFile(folder / "good1.txt"));
}

// A file that fills up part way: the row fails, the file it could not finish is not left behind, and the
// rows after it go on.
TEST(Batch, LeavesNoHalfWrittenFileOfAFailedRow)
{
    const std::vector<std::string> header = {"task", "xA", "yA", "xB", "yB", "xC", "yC", "xg", "yg", "U", "r", "rg",
                                             "s", "save", "csv"};
    const std::string values = Joined(cli_test::ValuesOf(cli_test::WorkedArguments(1)));
    const ScratchFolder folder;
    WriteText(folder / "class.csv", Joined(header) + "\n1," + values + ",,big.csv\n1," + values + ",small.txt,\n");
    // Files of at most 8 kB: the report (4.6 kB) fits, the profiles (11 kB) do not; the write that crosses
    // the limit fails with EFBIG instead of ending the process.
    const CliRun run = RunShell(folder.path(), "trap '' XFSZ; exec prlimit --fsize=8192 " + Cli() + " --batch class.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, ContainsRegex("^trasol-cli: line 2: big.csv: [^\n]*File too large\n"));
    EXPECT_THAT(run.err, HasSubstr("1 row done, 1 failed"));
    EXPECT_FALSE(std::filesystem::exists(folder / "big.csv"));
    EXPECT_GT(std::filesystem::file_size(folder / "small.txt"), 4000u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);  // class.csv, small.txt
}

struct UnusableCase {
    std::string what;
    std::string text;  // of the batch file; "" for a file that is not there
    std::string message;
};

void PrintTo(const UnusableCase& c, std::ostream* out)
{
    *out << c.what;
}

class UnusableBatch : public testing::TestWithParam<UnusableCase> {};

// A batch whose file or header cannot serve runs no row at all.
TEST_P(UnusableBatch, RunsNothing)
{
    const ScratchFolder folder;
    if (!GetParam().text.empty())
        WriteText(folder / "class.csv", GetParam().text);
    const CliRun run = RunShell(folder.path(), Cli() + " --batch class.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "trasol-cli: " + GetParam().message + "\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "k.txt"));
}

const std::string Row4 = "\n4," + Joined(cli_test::ValuesOf(cli_test::WorkedArguments(4))) + ",k.txt\n";

INSTANTIATE_TEST_SUITE_P(
    Table, UnusableBatch,
    testing::Values(
        UnusableCase{"no file", "", "class.csv: No such file or directory"},
        UnusableCase{"only blank lines", "\n\r\n", "class.csv: no header line"},
        UnusableCase{"no column it knows", "zadanie,nazwisko,plik" + Row4, "line 1: no \"task\" column"},
        UnusableCase{"a zip archive that is no workbook", std::string("PK\x03\x04", 4) + "cut short",
                     "class.csv: not a workbook: Not a zip archive"},
        UnusableCase{"a column named twice", "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,xA" + Row4,
                     "line 1: column \"xA\" named twice"},
        UnusableCase{"no task column", "\nxA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save" + Row4,
                     "line 2: no \"task\" column"},
        UnusableCase{"a broken header", "task,\"xA" + Row4, "line 1: a quoted field is not closed"}));

// A file named twice in one row would hold only one of the two outputs: the row fails, whatever the
// spelling of the path, and writes nothing; the other rows run.
TEST(Batch, ARowThatNamesAFileTwiceFailsAndWritesNothing)
{
    const ScratchFolder folder;
    const std::string values = Joined(cli_test::ValuesOf(cli_test::WorkedArguments(4)));
    WriteText(folder / "class.csv", "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save,chart,csv\n"
                                    "4," + values + ",k.txt,,./k.txt\n"
                                    "4," + values + ",,k.png,k.png\n"
                                    "4," + values + ",ok.txt,,\n");
    const CliRun run = RunShell(folder.path(), Cli() + " --batch class.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: line 2: \\./k\\.txt: named twice in this row\n"
                                      "trasol-cli: line 3: k\\.png: named twice in this row\n" +
                                      Summary("1 row done, 2 failed")));
    EXPECT_FALSE(std::filesystem::exists(folder / "k.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "k.png"));
    EXPECT_EQ(cli_test::ReadFile(folder / "ok.txt"), cli_test::ReadFile(WorkedReportFixture(4)));
}

// Standard input with nothing on it is a batch without a header; a header alone is a batch of no rows.
TEST(Batch, EmptyStandardInputIsRefusedAndAHeaderAloneRunsNoRow)
{
    const ScratchFolder folder;
    const CliRun empty = RunShell(folder.path(), Cli() + " --batch - </dev/null");
    EXPECT_EQ(empty.status, 2);
    EXPECT_EQ(empty.out, "");
    EXPECT_EQ(empty.err, "trasol-cli: standard input: no header line\n");

    WriteText(folder / "class.csv", "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save\n");
    const CliRun headerOnly = RunShell(folder.path(), Cli() + " --batch class.csv");
    EXPECT_EQ(headerOnly.status, 0);
    EXPECT_EQ(headerOnly.out, "");
    EXPECT_THAT(headerOnly.err, MatchesRegex(Summary("0 rows done, 0 failed")));
}

// Without its chart module the batch says why once, fails each row that asks for a chart after saving its
// report, and runs the rows that ask for none.
TEST(Batch, WithoutTheChartModuleFailsOnlyTheRowsWithAChart)
{
    const ScratchFolder folder;
    std::filesystem::copy_file(TRASOL_CLI, folder / "trasol-cli");
    const std::string values = Joined(cli_test::ValuesOf(cli_test::WorkedArguments(4)));
    WriteText(folder / "class.csv", "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save,chart\n"
                                    "4," + values + ",a.txt,a.png\n"
                                    "4," + values + ",b.txt,\n");
    const CliRun run = RunShell(folder.path(), "./trasol-cli --batch class.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: no chart can be drawn: .*/trasol-cli-charts\\.so: cannot open "
                                      "shared object file: No such file or directory\n"
                                      "trasol-cli: line 2: a\\.png: the chart could not be drawn\n" +
                                      Summary("1 row done, 1 failed")));
    const std::string report = cli_test::ReadFile(WorkedReportFixture(4));
    EXPECT_EQ(cli_test::ReadFile(folder / "a.txt"), report);
    EXPECT_EQ(cli_test::ReadFile(folder / "b.txt"), report);
    EXPECT_FALSE(std::filesystem::exists(folder / "a.png"));
}

TEST(Batch, RefusesAFolderAsItsFile)
{
    const ScratchFolder folder;
    const CliRun run = RunShell(folder.path(), Cli() + " --batch .");
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "trasol-cli: .: is a folder, not a file\n");
}

exercises::ExerciseResult WorkedExample(int exercise)
{
    using namespace exercises::test;
    CWykres chart, states;
    switch (exercise) {
    case 1:
        return exercises::RunExercise1(M52Example(), 1, chart);
    case 2:
        return exercises::RunExercise2(Y52Example(), chart);
    case 3:
        return exercises::RunExercise3(U45PExample(), chart);
    case 4:
        return exercises::RunExercise4(S24SExample(), chart);
    case 5:
        return exercises::RunExercise5(D24SExample(), 1, chart);
    default:
        return exercises::RunExercise6(FourCircuitExample(), 1, chart, states);
    }
}

// The template piped into a batch on standard input computes its example row: the worked layout's report,
// and its charts as the single command draws them.
TEST(BatchTemplate, ComputesItsExampleRowThroughStandardInput)
{
    for (const cli::Exercise& exercise : cli::Exercises()) {
        const std::string task = std::to_string(exercise.number);
        SCOPED_TRACE("exercise " + task);
        const ScratchFolder folder;
        const CliRun run =
            RunShell(folder.path(), Cli() + " --batch-template " + task + " | " + Cli() + " --batch -");
        EXPECT_EQ(run.status, 0);
        EXPECT_THAT(run.err, MatchesRegex(Summary("1 row done, 0 failed")));
        EXPECT_EQ(cli_test::ReadFile(folder / "student01.txt"), WorkedExample(exercise.number).report.value_or("?"));
        if (!exercise.variantCount) {  // then its report is also the fixture, which the independent model checks
            EXPECT_EQ(cli_test::ReadFile(folder / "student01.txt"),
                      cli_test::ReadFile(WorkedReportFixture(exercise.number)));
        }

        BatchRow row{task, {}, "", "student01.txt", "student01.png", "", ""};
        for (std::size_t i = 0; i < exercise.inputs.size(); ++i) {
            row.assignments.push_back(std::string(exercise.inputs[i].name) + "=" +
                                      platform::DoubleText(exercise.workedExample[i]));
        }
        if (exercise.hasStatesChart)
            row.statesChart = "student01-states.png";
        std::filesystem::create_directory(folder / "single");
        ASSERT_EQ(RunSingle(row, folder / "single").status, 0);
        ExpectSameFile(folder / row.chart, folder / "single" / row.chart);
        if (exercise.hasStatesChart)
            ExpectSameFile(folder / row.statesChart, folder / "single" / row.statesChart);
    }
}

// With a terminal on standard error the batch draws a bar of the rows done; the summary ends it.
TEST(Batch, ShowsItsProgressOnATerminal)
{
    const ScratchFolder folder;
    WriteText(folder / "class.csv",
              "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save" + Row4 + "4," +
                  Joined(cli_test::ValuesOf(cli_test::WorkedArguments(4))) + ",k2.txt\n");
    // script(1) runs the command on a terminal of its own and copies what the terminal shows.
    const CliRun run = RunShell(folder.path(), "exec script -qec \"" + Cli() + " --batch class.csv 2>&1\" /dev/null");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.out, HasSubstr("\r[" + std::string(20, '#') + std::string(20, ' ') + "] 1/2 rows"));
    EXPECT_THAT(run.out, HasSubstr("\r[" + std::string(40, '#') + "] 2/2 rows"));
    EXPECT_THAT(run.out, ContainsRegex("\r +\rtrasol-cli: 2 rows done, 0 failed, [0-9.]+ s\r\n$"));
}

// A row's error goes on a line of its own: the bar is wiped off its line first, and drawn again below.
TEST(Batch, WritesARowsErrorOnALineOfItsOwnBesideTheProgressBar)
{
    const ScratchFolder folder;
    const std::string values = Joined(cli_test::ValuesOf(cli_test::WorkedArguments(4)));
    WriteText(folder / "class.csv", "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,save,csv\n"
                                    "4," + values + ",k.txt,k.txt\n"
                                    "4," + values + ",ok.txt,\n");
    const CliRun run = RunShell(folder.path(), "exec script -qec \"" + Cli() + " --batch class.csv 2>&1\" /dev/null");
    EXPECT_EQ(run.status, 2);
    const std::string firstBar = "[" + std::string(40, ' ') + "] 0/2 rows";
    const std::string wipe = "\r" + std::string(firstBar.size(), ' ') + " *\r";
    EXPECT_THAT(run.out, ContainsRegex("^\r\\[ {40}\\] 0/2 rows" + wipe + "trasol-cli: line 2: k\\.txt: named twice in "
                                       "this row\r\n\r\\[#{20} {20}\\] 1/2 rows"));
}

}  // namespace

// A conductor below the ground or with a radius below zero gives "nan" in the report: the batch writes the
// report as the single command does, says which row and inputs gave it, and counts those rows apart.
TEST(Batch, WritesAReportOfValuesThatAreNotFiniteWithAWarning)
{
    const std::vector<std::string> header = {"task", "xA", "yA", "xB", "yB", "xC", "yC", "xg", "yg", "U", "r", "rg",
                                             "s", "save"};
    const std::vector<std::string> one = cli_test::WorkedArguments(1);
    const std::vector<std::string> negativeRadius = Plus(cli_test::Without(one, {"r"}), {"r=-0.01"});
    const std::vector<std::string> underground = Plus(cli_test::Without(one, {"yA", "rg"}), {"yA=-5", "rg=0"});
    const auto line = [&header](const std::vector<std::string>& assignments, const std::string& save) {
        return LineOf(header, {"1", assignments, "", save, "", "", ""}) + "\n";
    };
    const ScratchFolder folder;
    WriteText(folder / "class.csv",
              Joined(header) + "\n" + line(negativeRadius, "radius.txt") + line(one, "good.txt") +
                  line(underground, "underground.txt"));

    const CliRun run = RunShell(folder.path(), Cli() + " --batch class.csv");
    EXPECT_EQ(run.status, 0);
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: line 2: warning: the report holds values that are not finite "
                                      "numbers, from r = -0.01\n"
                                      "trasol-cli: line 4: warning: the report holds values that are not finite "
                                      "numbers, from yA = -5, rg = 0\n" +
                                      Summary("3 rows done, 0 failed, 2 with values that are not finite")));
    std::filesystem::create_directory(folder / "single");
    for (const auto& [assignments, save] : {std::pair{negativeRadius, "radius.txt"}, std::pair{underground, "underground.txt"}}) {
        const CliRun single = RunSingle({"1", assignments, "", save, "", "", ""}, folder / "single");
        ASSERT_EQ(single.status, 0);
        const std::string report = cli_test::ReadFile(folder / save);
        EXPECT_THAT(report, HasSubstr("nan"));
        EXPECT_EQ(report, cli_test::ReadFile(folder / "single" / save));
    }
}

// A variant the exercise does not have gives no report: the row fails and writes none, not even an empty
// file over an earlier key, and no folder.
TEST(Batch, WritesNothingForAVariantTheExerciseDoesNotHave)
{
    const std::vector<std::string> header = MixedHeader();
    const ScratchFolder folder;
    WriteText(folder / "key.txt", "an earlier key");
    WriteText(folder / "class.csv",
              Joined(header) + "\n" +
                  LineOf(header, {"1", cli_test::WorkedArguments(1), "3", "key.txt", "keys/k.png", "", "keys/k.csv"}) +
                  "\n" + LineOf(header, {"6", cli_test::WorkedArguments(6), "0", "six/k.txt", "", "", ""}) + "\n");
    const CliRun run = RunShell(folder.path(), Cli() + " --batch class.csv");
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: line 2: no report: exercise 1 has no variant 3 \\(only 1 or 2\\)\n"
                                      "trasol-cli: line 3: no report: exercise 6 has no variant 0 \\(only 1 to 4\\)\n" +
                                      Summary("0 rows done, 2 failed")));
    EXPECT_EQ(cli_test::ReadFile(folder / "key.txt"), "an earlier key");
    EXPECT_FALSE(std::filesystem::exists(folder / "keys"));
    EXPECT_FALSE(std::filesystem::exists(folder / "six"));
}
