// Own lines in a trasol-cli batch, as a shell runs it, against the single trasol-cli line command.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_process.h"

namespace {

using cli_test::CliRun;
using cli_test::ReadFile;
using cli_test::RunCli;
using testing::MatchesRegex;

const std::filesystem::path Examples = TRASOL_EXAMPLES_DIR;

// Runs trasol-cli with `arguments` in `folder`, where the files a batch names without a folder go.
CliRun RunCliIn(const std::filesystem::path& folder, const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", folder.string(), TRASOL_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return cli_test::RunProgram(argv);
}

void Copy(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::filesystem::create_directories(to.parent_path());
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing);
}

// Two students' lines in a folder beside the batch, each row with its report, chart and profiles, give
// the files of two single commands byte for byte.
TEST(LineBatch, RowsWriteWhatTheSingleCommandWrites)
{
    const cli_test::ScratchFolder folder;
    const std::vector<std::string> students = {"anna", "jan"};
    const std::vector<std::string> lines = {"exercise2.trasol", "exercise6-variant3.trasol"};
    std::string batch = "Task,Line,save,chart,csv\n";
    for (std::size_t i = 0; i < students.size(); ++i) {
        Copy(Examples / lines[i], folder / "class" / "lines" / (students[i] + ".trasol"));
        batch += "line,lines/" + students[i] + ".trasol,batch/" + students[i] + ".txt,batch/" + students[i] +
                 ".png,batch/" + students[i] + ".csv\n";
    }
    std::ofstream(folder / "class" / "batch.csv") << batch;

    // Run from the folder above the batch: line files are named from the batch, output files from here.
    const CliRun run = RunCliIn(folder.path(), {"--batch", "class/batch.csv"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_THAT(run.err, MatchesRegex("trasol-cli: 2 rows done, 0 failed, [0-9.]+ s\n"));
    for (const std::string& student : students) {
        SCOPED_TRACE(student);
        const std::string line = (folder / "class" / "lines" / (student + ".trasol")).string();
        const std::filesystem::path single = folder / "single";
        std::filesystem::create_directories(single);
        const CliRun report = RunCli({"line", line, "--save", (single / "key.txt").string(), "--chart",
                                      (single / "key.png").string()});
        ASSERT_EQ(report.status, 0) << report.err;
        const CliRun csv = RunCli({"line", line, "--csv"});
        ASSERT_EQ(csv.status, 0) << csv.err;
        EXPECT_EQ(ReadFile(folder / "batch" / (student + ".txt")), ReadFile(single / "key.txt"));
        EXPECT_EQ(ReadFile(folder / "batch" / (student + ".png")), ReadFile(single / "key.png"));
        EXPECT_EQ(ReadFile(folder / "batch" / (student + ".csv")), csv.out);
    }
    EXPECT_NE(ReadFile(folder / "batch" / "anna.txt"), ReadFile(folder / "batch" / "jan.txt"));
}

// A refused line file fails its row with the file's own messages, and the rows around it go on.
TEST(LineBatch, RefusedLineFileFailsOnlyItsRow)
{
    const cli_test::ScratchFolder folder;
    Copy(Examples / "exercise4.trasol", folder / "good.trasol");
    std::ofstream(folder / "typo.trasol") << "format = 1\nstep = 1\n[[circuit]]\nvoltge = 400\nradius = 0.01\n"
                                             "A = [0, 10]\nB = [3, 10]\nC = [6, 10]\n";
    std::ofstream(folder / "batch.csv") << "task,line,save\n"
                                           "line,typo.trasol,typo.txt\n"
                                           "line,none.trasol,none.txt\n"
                                           "line,good.trasol,good.txt\n";
    const CliRun run = RunCliIn(folder.path(), {"--batch", (folder / "batch.csv").string()});
    EXPECT_EQ(run.status, 2);
    const std::string messages = "trasol-cli: line 2: " + (folder / "typo.trasol").string() +
                                 ":4:1: circuit 1: unknown key \"voltge\"\n"
                                 "trasol-cli: line 3: " + (folder / "none.trasol").string() +
                                 ": No such file or directory\n";
    EXPECT_THAT(run.err, testing::StartsWith(messages));
    EXPECT_THAT(run.err.substr(std::min(messages.size(), run.err.size())),
                MatchesRegex("trasol-cli: 1 row done, 2 failed, [0-9.]+ s\n"));
    EXPECT_FALSE(std::filesystem::exists(folder / "typo.txt"));
    EXPECT_FALSE(std::filesystem::exists(folder / "none.txt"));
    const CliRun single = RunCli({"line", (folder / "good.trasol").string(), "--save", (folder / "key.txt").string()});
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(ReadFile(folder / "good.txt"), ReadFile(folder / "key.txt"));
}

// The template of own lines, printed or as a workbook, runs as a batch once its line file lies beside it.
TEST(LineBatch, TemplateRunsWithItsExampleLineFile)
{
    const CliRun printed = RunCli({"--batch-template", "line"});
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_EQ(printed.out, "task,line,save,chart,csv\nline,student01.trasol,student01.txt,student01.png,\n");

    for (const std::string format : {"xlsx", "ods"}) {
        SCOPED_TRACE(format);
        const cli_test::ScratchFolder folder;
        const std::filesystem::path workbook = folder / "class" / ("lines." + format);
        std::filesystem::create_directories(workbook.parent_path());
        ASSERT_EQ(RunCli({"--batch-template", "line", workbook.string()}).status, 0);
        Copy(Examples / "exercise3.trasol", folder / "class" / "student01.trasol");
        const CliRun run = RunCliIn(folder.path(), {"--batch", workbook.string()});
        EXPECT_EQ(run.status, 0) << run.err;
        const CliRun single = RunCli({"line", (folder / "class" / "student01.trasol").string(), "--save",
                                      (folder / "key.txt").string(), "--chart", (folder / "key.png").string()});
        ASSERT_EQ(single.status, 0) << single.err;
        EXPECT_EQ(ReadFile(folder / "student01.txt"), ReadFile(folder / "key.txt"));
        EXPECT_EQ(ReadFile(folder / "student01.png"), ReadFile(folder / "key.png"));
    }
}

}  // namespace
