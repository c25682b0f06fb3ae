// trasol-cli --batch-template TASK FILE.xlsx|FILE.ods: the template as a workbook whose numbers are numbers
// and whose file names are text, read back by openpyxl and, where it is installed, by LibreOffice Calc,
// and run as a batch.

#include <filesystem>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/exercise_table.h"
#include "cli_process.h"

namespace {

using cli_test::CliRun;
using cli_test::RunCli;
using cli_test::ScratchFolder;

// The cells of the first sheet of an .xlsx as openpyxl reads them, one Python list per row.
std::string OpenpyxlCells(const std::filesystem::path& workbook)
{
    const CliRun read = cli_test::RunProgram(
        {TRASOL_DEBIAN_PYTHON, "-c",
         "import sys, openpyxl\n"
         "sheet = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
         "print(sheet.title)\n"
         "for row in sheet.iter_rows(values_only=True): print(list(row))\n",
         workbook.string()});
    EXPECT_EQ(read.status, 0) << read.err;
    return read.out;
}

TEST(TemplateWorkbook, HoldsNumbersAsNumbersAndFileNamesAsText)
{
    const ScratchFolder folder;
    ASSERT_EQ(RunCli({"--batch-template", "1", (folder / "class.xlsx").string()}).status, 0);
    EXPECT_EQ(OpenpyxlCells(folder / "class.xlsx"),
              "Zadanie 1\n"
              "['task', 'xA', 'yA', 'xB', 'yB', 'xC', 'yC', 'xg', 'yg', 'U', 'r', 'rg', 's', 'variant', 'save', 'chart', "
              "'csv']\n"
              "[1, 5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5, 1, 'student01.txt', 'student01.png', None]\n");
    ASSERT_EQ(RunCli({"--batch-template", "6", (folder / "six.XLSX").string()}).status, 0);
    EXPECT_EQ(OpenpyxlCells(folder / "six.XLSX"),
              "Zadanie 6\n"
              "['task', 'x1A', 'y1A', 'x1B', 'y1B', 'x1C', 'y1C', 'x2A', 'y2A', 'x2B', 'y2B', 'x2C', 'y2C', 'xO', 'yO', "
              "'U1', 'r1', 'U2', 'r2', 'rO', 'd', 'a', 'variant', 'save', 'chart', 'states-chart', 'csv']\n"
              "[6, 6, 30, 8, 25, 6, 20, 7, 12, 5, 15, 3, 12, 4, 36, 400, 0.014, 110, 0.01, 0.008, 0.5, 0.4, 1, "
              "'student01.txt', 'student01.png', 'student01-states.png', None]\n");
}

// Each exercise's workbook, either format, run as a batch, gives the worked layout's report the CSV
// template gives.
TEST(TemplateWorkbook, ComputesItsExampleRowAsTheCsvTemplateDoes)
{
    for (const cli::Exercise& exercise : cli::Exercises()) {
        const std::string task = std::to_string(exercise.number);
        const ScratchFolder folder;
        for (const std::string name : {"csv", "xlsx", "ods"})
            std::filesystem::create_directory(folder / name);
        const CliRun csv = cli_test::RunProgram({"/bin/sh", "-c", "cd \"$0\" && \"$1\" --batch-template \"$2\" | \"$1\" --batch -",
                                                 (folder / "csv").string(), TRASOL_CLI, task});
        ASSERT_EQ(csv.status, 0) << csv.err;
        for (const std::string format : {"xlsx", "ods"}) {
            SCOPED_TRACE("exercise " + task + ", " + format);
            const std::filesystem::path workbook = folder / format / ("class." + format);
            ASSERT_EQ(RunCli({"--batch-template", task, workbook.string()}).status, 0);
            const CliRun run = cli_test::RunProgram({"/bin/sh", "-c", "cd \"$0\" && exec \"$1\" --batch \"$2\"",
                                                     (folder / format).string(), TRASOL_CLI, workbook.string()});
            EXPECT_EQ(run.status, 0) << run.err;
            EXPECT_THAT(run.err, testing::HasSubstr("1 row done, 0 failed"));
            const std::string report = cli_test::ReadFile(folder / format / "student01.txt");
            EXPECT_FALSE(report.empty());
            EXPECT_EQ(report, cli_test::ReadFile(folder / "csv" / "student01.txt"));
        }
    }
}

TEST(TemplateWorkbook, RefusesAnotherFormatAndReportsAFileItCannotWrite)
{
    const ScratchFolder folder;
    const CliRun other = RunCli({"--batch-template", "1", (folder / "class.csv").string()});
    EXPECT_EQ(other.status, 2);
    EXPECT_EQ(other.err, "trasol-cli: " + (folder / "class.csv").string() +
                             ": unknown workbook format (the file name must end in .xlsx or .ods)\n");
    EXPECT_FALSE(std::filesystem::exists(folder / "class.csv"));
    const std::string unwritable = (folder / "no-such-folder" / "class.ods").string();
    const CliRun unwritten = RunCli({"--batch-template", "1", unwritable});
    EXPECT_EQ(unwritten.status, 1);
    EXPECT_EQ(unwritten.err, "trasol-cli: " + unwritable + ": No such file or directory\n");
}

// Calc, where it is installed, opens the workbook with numbers in its number cells: saved as CSV in a
// Polish locale they show a decimal comma, where text would keep its full stop.
TEST(TemplateWorkbook, OpensInCalcWithItsNumbersAsNumbers)
{
    if (cli_test::RunProgram({"/bin/sh", "-c", "command -v soffice"}).status != 0)
        GTEST_SKIP() << "LibreOffice's soffice is not installed";
    for (const std::string format : {"xlsx", "ods"}) {
        SCOPED_TRACE(format);
        const ScratchFolder folder;
        std::filesystem::create_directory(folder / "home");
        const std::filesystem::path workbook = folder / ("class." + format);
        ASSERT_EQ(RunCli({"--batch-template", "1", workbook.string()}).status, 0);
        const CliRun converted = cli_test::RunProgram(
            {"/bin/sh", "-c", "exec soffice --headless --convert-to \"$0\" --outdir \"$1\" \"$2\"",
             "csv:Text - txt - csv (StarCalc):59,34,76", (folder / "out").string(), workbook.string()},
            {"HOME=" + (folder / "home").string(), "LC_ALL=pl_PL.UTF-8", "LANG=pl_PL.UTF-8"});
        ASSERT_EQ(converted.status, 0) << converted.err;
        EXPECT_EQ(cli_test::ReadFile(folder / "out" / "class.csv"),
                  "task;xA;yA;xB;yB;xC;yC;xg;yg;U;r;rg;s;variant;save;chart;csv\n"
                  "1;5;20;3;14;8;14;2;26;220;0,01;0,01;0,5;1;student01.txt;student01.png;\n");
    }
}

}  // namespace
