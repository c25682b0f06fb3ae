// trasol-cli line and its batch rows with the chart of B and the profiles of B.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/cli_process.h"
#include "cli/line_run.h"
#include "line/line_file.h"

namespace line {
namespace {

using cli_test::RunCli;

const std::string Example = std::string(TRASOL_EXAMPLES_DIR) + "/exercise5-variant2.trasol";

Line ExampleWithCurrents()
{
    Line line = std::get<Line>(ReadLineFile(Example));
    line.circuits[0].current = 1000.0;
    line.circuits[0].currentAngle = 20.0;
    line.circuits[1].current = 600.0;
    return line;
}

// The command on the example's file, with the charts it names.
cli::LineCommand Command(std::optional<cli::ChartRequest> chart = std::nullopt,
                         std::optional<cli::ChartRequest> magneticChart = std::nullopt)
{
    cli::LineCommand command;
    command.file = Example;
    command.chart = std::move(chart);
    command.magneticChart = std::move(magneticChart);
    return command;
}

cli::LineRun RunOnLine(const cli::LineCommand& command, const Line& line)
{
    auto run = cli::RunLine(command, line);
    if (const auto* reasons = std::get_if<std::vector<std::string>>(&run))
        ADD_FAILURE() << (reasons->empty() ? "" : reasons->front());
    return std::holds_alternative<cli::LineRun>(run) ? std::move(std::get<cli::LineRun>(run)) : cli::LineRun{};
}

// With currents the profiles gain Bx, By and B after E, each "%.17g" so that it reads back to the very
// double computed; the electric columns stay as the line without currents prints them.
TEST(LineMagneticCommand, CsvAddsBxByAndBAfterE)
{
    const Line line = ExampleWithCurrents();
    const cli::LineRun run = RunOnLine(Command(), line);
    ASSERT_TRUE(run.given.magnetic);
    const std::string csv = cli::LineProfilesCsv(run.given);
    Line without = line;
    for (Circuit& circuit : without.circuits)
        circuit.current.reset();
    const std::string electric = cli::LineProfilesCsv(RunOnLine(Command(), without).given);

    std::istringstream rows(csv), electricRows(electric);
    std::string row, electricRow;
    std::getline(rows, row);
    std::getline(electricRows, electricRow);
    EXPECT_EQ(row, "x,Ex,Ey,E,Bx,By,B");
    EXPECT_EQ(electricRow, "x,Ex,Ey,E");
    std::size_t k = 0;
    for (; std::getline(rows, row) && std::getline(electricRows, electricRow); ++k) {
        ASSERT_LT(k, 100u);
        const std::size_t fourth = row.find(',', row.find(',', row.find(',', row.find(',') + 1) + 1) + 1);
        EXPECT_EQ(row.substr(0, fourth), electricRow) << k;
        double Bx = 0, By = 0, B = 0;
        ASSERT_EQ(std::sscanf(row.c_str() + fourth, ",%lf,%lf,%lf", &Bx, &By, &B), 3) << row;
        const engine::MagneticProfile& profile = run.given.magnetic->profile;
        EXPECT_EQ(Bx, profile.Bx[k]);
        EXPECT_EQ(By, profile.By[k]);
        EXPECT_EQ(B, profile.B[k]);
    }
    EXPECT_EQ(k, 100u);
}

// --magnetic-chart sets up the chart of B beside the chart of |E|; the report is the one the line's
// results give.
TEST(LineMagneticCommand, MagneticChartIsSetUpBesideTheFieldChart)
{
    const cli::LineRun run = RunOnLine(Command(cli::ChartRequest{"e.png", cli::ChartFormat::Png},
                                               cli::ChartRequest{"b.svg", cli::ChartFormat::Svg}),
                                       ExampleWithCurrents());
    ASSERT_FALSE(run.magneticChart.model().series.empty());
    EXPECT_EQ(run.magneticChart.model().labels[1].text, "|B| [µT]");
    EXPECT_EQ(run.chart.model().labels[1].text, "|Ey|, |E| [kV/m]");
    EXPECT_EQ(run.magneticChart.model().series[0].y[49], run.given.magnetic->profile.B[49]);
    EXPECT_THAT(run.report, testing::HasSubstr("Przekroczenia granic indukcji magnetycznej |B|"));
}

// A chart of B asked of a line without currents, or of an exercise, is refused and nothing is written;
// a batch row asking it fails with the same reason and the others go on.
TEST(LineMagneticCommand, ChartOfBWithoutCurrentsIsRefused)
{
    const cli_test::ScratchFolder folder;
    const auto chart = folder / "b.png";
    const cli_test::CliRun line = RunCli({"line", Example, "--magnetic-chart", chart.string()});
    EXPECT_EQ(line.status, 2);
    EXPECT_EQ(line.err, "trasol-cli: " + Example + ": no circuit carries a current, so there is no chart of B (" +
                            chart.string() + ")\n");
    EXPECT_EQ(line.out, "");
    EXPECT_FALSE(std::filesystem::exists(chart));

    const cli_test::CliRun exercise =
        RunCli({"1", "xA=5", "yA=20", "xB=3", "yB=14", "xC=8", "yC=14", "xg=2", "yg=26", "U=220", "r=0.01", "rg=0.01",
                "s=0.5", "--magnetic-chart", chart.string()});
    EXPECT_EQ(exercise.status, 2);
    EXPECT_EQ(exercise.err, "trasol-cli: --magnetic-chart is for own lines only\n");
    const cli_test::CliRun twice =
        RunCli({"line", Example, "--magnetic-chart", chart.string(), "--magnetic-chart", chart.string()});
    EXPECT_EQ(twice.err, "trasol-cli: --magnetic-chart given twice\n");

    std::filesystem::copy_file(Example, folder / "anna.trasol");
    std::ofstream(folder / "batch.csv") << "task,line,save,magnetic-chart\n"
                                           "line,anna.trasol," << (folder / "anna.txt").string() << ","
                                        << chart.string() << "\n"
                                           "line,anna.trasol," << (folder / "anna2.txt").string() << ",\n";
    const cli_test::CliRun batch = RunCli({"--batch", (folder / "batch.csv").string()});
    EXPECT_EQ(batch.status, 2);
    EXPECT_THAT(batch.err, testing::HasSubstr("trasol-cli: line 2: " + (folder / "anna.trasol").string() +
                                              ": no circuit carries a current, so there is no chart of B (" +
                                              chart.string() + ")\n"));
    EXPECT_FALSE(std::filesystem::exists(chart));
    EXPECT_FALSE(std::filesystem::exists(folder / "anna.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "anna2.txt"));
}

}  // namespace
}  // namespace line
