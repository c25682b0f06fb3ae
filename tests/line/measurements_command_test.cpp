// trasol-cli line with measured points, as a shell runs it: the line file's own file of them found beside
// it, --measured instead, and a refused file named with its line.

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_process.h"
#include "cli/report_text.h"
#include "line/line_file.h"
#include "line/line_results.h"
#include "sheets/measurements_table.h"

namespace line {
namespace {

using cli_test::RunCli;

const std::string Example = std::string(TRASOL_EXAMPLES_DIR) + "/double-circuit-400kv.trasol";

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The report the command must give: the line's, with the points of `csv` compared, all run here.
std::string ExpectedReport(const Line& line, const std::string& csv)
{
    const auto points = std::get<std::vector<engine::MeasuredPoint>>(sheets::ParseMeasurements(csv, {"m", "m"}));
    const LineSolver solver(line);
    LineResults results = ComputeResults(solver, false);
    results.measured = CompareMeasurements(solver, results.given, points);
    return ResultsReport(line, results);
}

// The line file names its measurements relative to its own folder, whatever folder the command runs in.
TEST(MeasurementsCommand, TheLineFilesOwnAreReadFromBesideIt)
{
    const cli_test::ScratchFolder folder;
    std::filesystem::create_directory(folder / "pomiary");
    const std::string csv = "x;E [kV/m];B [µT];y\r\n-20;1,1;2,9;\r\n0;1,3;;1\r\n15;;3,1;\r\n";
    Write(folder / "pomiary" / "wrzesień.csv", csv);
    Line line = std::get<Line>(ReadLineFile(Example));
    line.measurements = "pomiary/wrzesień.csv";
    ASSERT_EQ(WriteLineFile(folder / "linia.trasol", line), engine::SaveOutcome::Saved);
    const auto saved = folder / "linia.txt";
    const cli_test::CliRun run = RunCli({"line", (folder / "linia.trasol").string(), "--save", saved.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string report = ExpectedReport(line, csv);
    EXPECT_EQ(cli_test::ReadFile(saved), report);
    EXPECT_EQ(run.out, cli::TerminalReport(report));
    EXPECT_THAT(run.out, testing::HasSubstr("Pomiary w porównaniu z obliczeniami"));
}

// --measured names a file from the folder the command runs in, in place of the line file's own.
TEST(MeasurementsCommand, MeasuredReplacesTheLineFilesOwn)
{
    const cli_test::ScratchFolder folder;
    const std::string csv = "x,E\n-5,1.5\n5,1.25\n";
    Write(folder / "inne.csv", csv);
    Line line = std::get<Line>(ReadLineFile(Example));
    line.measurements = "brak.csv";
    ASSERT_EQ(WriteLineFile(folder / "linia.trasol", line), engine::SaveOutcome::Saved);
    const cli_test::CliRun run =
        RunCli({"line", (folder / "linia.trasol").string(), "--measured", (folder / "inne.csv").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, cli::TerminalReport(ExpectedReport(line, csv)));
}

// A refused file of measured points refuses the run, every reason on a line of its own, the file by the
// name it was given; nothing is written.
TEST(MeasurementsCommand, ARefusedFileIsNamedWithEachLineAtFault)
{
    const cli_test::ScratchFolder folder;
    const auto bad = folder / "pomiary.csv";
    Write(bad, "x;E\n1;abc\n;2\n");
    const auto saved = folder / "linia.txt";
    const cli_test::CliRun run = RunCli({"line", Example, "--measured", bad.string(), "--save", saved.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "trasol-cli: " + bad.string() + ": line 2: E: not a number\ntrasol-cli: " + bad.string() +
                           ": line 3: x: no value\n");
    EXPECT_FALSE(std::filesystem::exists(saved));

    Line line = std::get<Line>(ReadLineFile(Example));
    line.measurements = "zgubione.csv";
    ASSERT_EQ(WriteLineFile(folder / "linia.trasol", line), engine::SaveOutcome::Saved);
    const cli_test::CliRun missing = RunCli({"line", (folder / "linia.trasol").string()});
    EXPECT_EQ(missing.status, 2);
    EXPECT_THAT(missing.err, testing::StartsWith("trasol-cli: " + (folder / "zgubione.csv").string() + ": "));
}

TEST(MeasurementsCommand, MeasuredIsGivenOnceWithAFile)
{
    EXPECT_EQ(RunCli({"line", Example, "--measured"}).err, "trasol-cli: --measured needs a file name\n");
    EXPECT_EQ(RunCli({"line", Example, "--measured", "a.csv", "--measured", "b.csv"}).err,
              "trasol-cli: --measured given twice\n");
}

}  // namespace
}  // namespace line
