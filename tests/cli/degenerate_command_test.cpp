// Degenerate input given to trasol-cli as a shell gives it (the table in forms/degenerate_inputs.h), for
// every exercise: the process ends with exit status 0 (one that hangs, at the test runner's time-out),
// prints the report the exercise composes or, where it composes none, nothing on standard output and a
// note on standard error, saves the same, and writes the charts asked for as PNG images of the chart at
// its size on screen.

#include <cmath>
#include <filesystem>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>
#include <QString>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "cli/exercise_table.h"
#include "cli_arguments.h"
#include "cli_process.h"
#include "engine/windows1250.h"
#include "drawn_chart.h"
#include "forms/degenerate_inputs.h"
#include "platform/number_text.h"

namespace {

using cli_test::CliRun;
using degenerate::DegenerateInput;
using testing::HasSubstr;

const degenerate::InputRoles<std::string>& RolesOf(int exercise)
{
    static const degenerate::InputRoles<std::string> line = {{"s"}, {"U"}, {"r"}, {{"xA", "yA"}, {"xB", "yB"}, {"xC", "yC"}}};
    static const degenerate::InputRoles<std::string> twoCircuits = {
        {"d"}, {"U"}, {"rF"},
        {{"xAL", "yAL"}, {"xBL", "yBL"}, {"xCL", "yCL"}, {"xAR", "yAR"}, {"xBR", "yBR"}, {"xCR", "yCR"}}};
    static const degenerate::InputRoles<std::string> twoLines = {
        {"d"}, {"U1", "U2"}, {"r1", "r2"},
        {{"x1A", "y1A"}, {"x1B", "y1B"}, {"x1C", "y1C"}, {"x2A", "y2A"}, {"x2B", "y2B"}, {"x2C", "y2C"}}};
    switch (exercise) {
    case 5:
        return twoCircuits;
    case 6:
        return twoLines;
    default:
        return line;
    }
}

std::vector<std::string> WorkedArguments(int exercise)
{
    switch (exercise) {
    case 1:
        return cli_test::WorkedArguments(1);
    case 2:
        return cli_test::WorkedArguments(2);
    case 3:
        return cli_test::WorkedArguments(3);
    case 4:
        return cli_test::WorkedArguments(4);
    case 5:
        return cli_test::WorkedArguments(5);
    default:
        return cli_test::WorkedArguments(6);
    }
}

// The worked layout's inputs by name, as the case has them.
std::map<std::string, double> Values(const cli::Exercise& exercise, const DegenerateInput& input)
{
    std::map<std::string, double> values;
    for (const std::string& word : WorkedArguments(exercise.number)) {
        const std::size_t equals = word.find('=');
        values[word.substr(0, equals)] = platform::ParseDouble(word.substr(equals + 1)).value();
    }
    degenerate::Apply(input, RolesOf(exercise.number), values);
    return values;
}

struct DegenerateCommandCase {
    const cli::Exercise* exercise;
    const DegenerateInput* input;
};

void PrintTo(const DegenerateCommandCase& c, std::ostream* out)
{
    *out << "exercise " << c.exercise->number << " with " << c.input->name;
}

std::vector<DegenerateCommandCase> DegenerateCommandCases()
{
    std::vector<DegenerateCommandCase> cases;
    for (const cli::Exercise& exercise : cli::Exercises()) {
        for (const DegenerateInput& input : degenerate::DegenerateInputs()) {
            if (degenerate::AppliesTo(input, exercise.variantCount > 0))
                cases.push_back({&exercise, &input});
        }
    }
    return cases;
}

// The chart as the chart dialog shows it: 490 × 350 pixels, mostly the chart's background, with more
// drawn on it.
void ExpectChartImage(const std::filesystem::path& path, const CWykres& chart)
{
    SCOPED_TRACE(path.string());
    const QImage image(QString::fromStdString(path.string()));
    EXPECT_EQ(image.width(), CWykres::NominalClientWidth);
    EXPECT_EQ(image.height(), CWykres::NominalClientHeight);
    testing_support::ExpectDrawnChart(image, chart);
}

class DegenerateCommand : public testing::TestWithParam<DegenerateCommandCase> {};

TEST_P(DegenerateCommand, EndsPromptlyWithTheReportOrANoteAndWritesTheCharts)
{
    const cli::Exercise& exercise = *GetParam().exercise;
    const DegenerateInput& input = *GetParam().input;
    const std::map<std::string, double> values = Values(exercise, input);
    const int variant = degenerate::VariantOf(input, 1);

    const cli_test::ScratchFolder folder;
    std::vector<std::string> command = {TRASOL_CLI, std::to_string(exercise.number)};
    std::vector<double> ordered;
    for (const exercises::InputDescription& name : exercise.inputs) {
        const double value = values.at(std::string(name.name));
        ordered.push_back(value);
        command.push_back(std::string(name.name) + "=" + platform::DoubleText(value));
    }
    if (input.variant)
        command.push_back("variant=" + std::to_string(variant));
    command.insert(command.end(), {"--save", (folder / "report.txt").string(), "--chart", (folder / "chart.png").string()});
    if (exercise.hasStatesChart)
        command.insert(command.end(), {"--states-chart", (folder / "states.png").string()});

    const CliRun run = cli_test::RunProgram(command);
    ASSERT_EQ(run.status, 0) << run.err;

    // What the exercise unit makes of the same values, through the table the command reads.
    const cli::Computation expected = cli::Compute(exercise, ordered, variant);
    if (expected.result.report) {
        std::string terminal = engine::Windows1250ToUtf8(*expected.result.report);
        std::erase(terminal, '\r');
        EXPECT_EQ(run.out, terminal);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(cli_test::ReadFile(folder / "report.txt"), *expected.result.report);
    } else {
        EXPECT_EQ(run.out, "");
        EXPECT_THAT(run.err, HasSubstr("no report"));
        EXPECT_EQ(cli_test::ReadFile(folder / "report.txt"), "");
    }
    EXPECT_TRUE(std::isfinite(expected.chart.model().yMin) && std::isfinite(expected.chart.model().yMax));
    ExpectChartImage(folder / "chart.png", expected.chart);
    if (exercise.hasStatesChart)
        ExpectChartImage(folder / "states.png", expected.statesChart);
}

INSTANTIATE_TEST_SUITE_P(Table, DegenerateCommand, testing::ValuesIn(DegenerateCommandCases()),
                         [](const testing::TestParamInfo<DegenerateCommandCase>& info) {
                             return "Exercise" + std::to_string(info.param.exercise->number) + "_" +
                                    info.param.input->name;
                         });

}  // namespace
