// trasol-cli line --map and --map-csv and the batch columns map and map-csv, as a shell runs them.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_process.h"

namespace {

using cli_test::CliRun;
using cli_test::ReadFile;
using cli_test::RunCli;

const std::string Examples = TRASOL_EXAMPLES_DIR;

// The map is written beside the report, which stays as the command without it prints it; a line with
// currents adds B; one row per point of the 200 × 100 grid, each of four or three numbers.
TEST(FieldMapCommand, WritesTheGridBesideTheUnchangedReport)
{
    const cli_test::ScratchFolder folder;
    for (const auto& [file, header] : {std::pair<std::string, std::string>{"exercise2.trasol", "x,y,E"},
                                       {"double-circuit-400kv.trasol", "x,y,E,B"}}) {
        SCOPED_TRACE(file);
        const std::string map = (folder / (file + ".csv")).string();
        const CliRun withMap = RunCli({"line", Examples + "/" + file, "--map-csv", map});
        ASSERT_EQ(withMap.status, 0) << withMap.err;
        const CliRun without = RunCli({"line", Examples + "/" + file});
        EXPECT_EQ(withMap.out, without.out);
        const std::string csv = ReadFile(map);
        EXPECT_EQ(csv.substr(0, csv.find('\n')), header);
        EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 1 + 200 * 100);
        EXPECT_EQ(std::count(csv.begin(), csv.end(), ','),
                  std::count(header.begin(), header.end(), ',') * (1 + 200 * 100));
        EXPECT_EQ(csv.find('\r'), std::string::npos);
    }
}

// A batch row's map-csv writes what the single command writes; an exercise's row may not ask for one.
TEST(FieldMapCommand, BatchColumnWritesTheSingleCommandsBytes)
{
    const cli_test::ScratchFolder folder;
    const std::string line = Examples + "/double-circuit-400kv.trasol";
    std::ofstream(folder / "batch.csv") << "task,line,map-csv\nline," << line << "," << (folder / "row.csv").string()
                                        << "\n";
    const CliRun run = RunCli({"--batch", (folder / "batch.csv").string()});
    EXPECT_EQ(run.status, 0) << run.err;
    const CliRun single = RunCli({"line", line, "--map-csv", (folder / "single.csv").string()});
    ASSERT_EQ(single.status, 0) << single.err;
    EXPECT_EQ(ReadFile(folder / "row.csv"), ReadFile(folder / "single.csv"));

    // The template's worked example of exercise 4, with a map-csv column added.
    const CliRun exerciseTemplate = RunCli({"--batch-template", "4"});
    ASSERT_EQ(exerciseTemplate.status, 0) << exerciseTemplate.err;
    const std::string& rows = exerciseTemplate.out;
    const std::size_t headerEnd = rows.find('\n');
    ASSERT_NE(headerEnd, std::string::npos);
    std::ofstream(folder / "exercise.csv") << rows.substr(0, headerEnd) << ",map-csv\n"
                                           << rows.substr(headerEnd + 1, rows.size() - headerEnd - 2) << ","
                                           << (folder / "four.csv").string() << "\n";
    const CliRun exercise = RunCli({"--batch", (folder / "exercise.csv").string()});
    EXPECT_EQ(exercise.status, 2);
    EXPECT_THAT(exercise.err, testing::StartsWith("trasol-cli: line 2: --map-csv is for own lines only\n"));
    EXPECT_FALSE(std::filesystem::exists(folder / "four.csv"));
}

// The map drawn in each chart format: a PNG of the chart's 490 × 350 pixels (its IHDR's width and height,
// big-endian), an SVG, a PDF; a batch row's map is the single command's, byte for byte.
TEST(FieldMapCommand, DrawsTheMapInEachFormat)
{
    const cli_test::ScratchFolder folder;
    const std::string line = Examples + "/double-circuit-400kv.trasol";
    const CliRun run = RunCli({"line", line, "--map", (folder / "map.png").string(), "--map",
                               (folder / "again.png").string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "trasol-cli: --map given twice\n");
    for (const std::string format : {"png", "svg", "pdf"}) {
        const CliRun drawn = RunCli({"line", line, "--map", (folder / ("map." + format)).string()});
        ASSERT_EQ(drawn.status, 0) << drawn.err;
    }
    const std::string png = ReadFile(folder / "map.png");
    ASSERT_GT(png.size(), 24u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 12), std::string("IHDR\0\0\x01\xea\0\0\x01\x5e", 12));
    EXPECT_THAT(ReadFile(folder / "map.svg"), testing::HasSubstr("<svg"));
    EXPECT_EQ(ReadFile(folder / "map.pdf").substr(0, 5), "%PDF-");

    std::ofstream(folder / "batch.csv") << "task,line,map\nline," << line << "," << (folder / "row.svg").string()
                                        << "\n";
    const CliRun batch = RunCli({"--batch", (folder / "batch.csv").string()});
    EXPECT_EQ(batch.status, 0) << batch.err;
    EXPECT_EQ(ReadFile(folder / "row.svg"), ReadFile(folder / "map.svg"));
}

TEST(FieldMapCommand, WrongCommandLines)
{
    const std::string line = Examples + "/exercise2.trasol";
    for (const auto& [arguments, message] :
         {std::pair<std::vector<std::string>, std::string>{{"line", line, "--map-csv"}, "--map-csv needs a file name"},
          {{"line", line, "--map-csv", "a.csv", "--map-csv", "b.csv"}, "--map-csv given twice"},
          {{"line", line, "--map", "map.bmp"},
           "map.bmp: unknown chart format (the file name must end in .png, .svg or .pdf)"}}) {
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.status, 2) << message;
        EXPECT_EQ(run.err, "trasol-cli: " + message + "\n");
    }
}

}  // namespace
