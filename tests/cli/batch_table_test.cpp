// A batch file's header and rows read into commands, and the template trasol-cli --batch-template prints.

#include <string>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/batch_table.h"
#include "cli_arguments.h"
#include "split.h"

namespace {

using cli::ArgumentError;
using cli::BatchColumn;
using cli::ChartFormat;
using cli::ColumnKind;
using cli::Command;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_support::Split;

std::vector<BatchColumn> Columns(const std::string& header)
{
    const auto columns = cli::ReadBatchHeader(Split(header, ","));
    if (const auto* error = std::get_if<ArgumentError>(&columns)) {
        ADD_FAILURE() << "header refused: " << error->message;
        return {};
    }
    return std::get<std::vector<BatchColumn>>(columns);
}

std::string HeaderRefusal(const std::vector<std::string>& names)
{
    const auto columns = cli::ReadBatchHeader(names);
    if (!std::holds_alternative<ArgumentError>(columns)) {
        ADD_FAILURE() << "header accepted";
        return {};
    }
    return std::get<ArgumentError>(columns).message;
}

std::variant<Command, ArgumentError> Row(const std::string& header, const std::string& row)
{
    return cli::ReadBatchRow(Columns(header), Split(row, ","));
}

Command Accepted(const std::string& header, const std::string& row)
{
    const auto read = Row(header, row);
    if (const auto* error = std::get_if<ArgumentError>(&read)) {
        ADD_FAILURE() << "row refused: " << error->message;
        return {};
    }
    return std::get<Command>(read);
}

// Exercises 1 and 2 share one file; each uses its own columns.
const std::string MixedHeader = "save,task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,d,variant,chart,csv";
const std::string Exercise1Row = "key1.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,2,key1.svg,";
const std::string Exercise2Row = ",2,-10,20,0,20,10,20,6,27,400,0.01,0.01,1,0.4,,,key2.csv";

TEST(BatchHeader, KnowsTheTaskTheInputsOfEveryExerciseTheVariantAndTheFiles)
{
    const std::vector<BatchColumn> columns =
        Columns("csv,xAL,task,variant,x1A,U2,a,d,s,states-chart,chart,save");
    std::vector<ColumnKind> kinds;
    for (const BatchColumn& column : columns)
        kinds.push_back(column.kind);
    EXPECT_THAT(kinds, ElementsAre(ColumnKind::Profiles, ColumnKind::Assignment, ColumnKind::Task,
                                   ColumnKind::Assignment, ColumnKind::Assignment, ColumnKind::Assignment,
                                   ColumnKind::Assignment, ColumnKind::Assignment, ColumnKind::Assignment,
                                   ColumnKind::StatesChart, ColumnKind::Chart, ColumnKind::Save));
    EXPECT_EQ(columns[1].name, "xAL");
}

TEST(BatchHeader, RefusesUnknownRepeatedAndMissingColumns)
{
    const std::string known = " (the columns are task, the inputs of the exercises, variant, save, chart, "
                              "states-chart and csv, separated by commas)";
    EXPECT_EQ(HeaderRefusal({"task", "XA"}), "unknown column \"XA\"" + known);
    EXPECT_EQ(HeaderRefusal({"task", ""}), "unknown column \"\"" + known);
    // A spreadsheet that separates with semicolons gives one long name.
    EXPECT_EQ(HeaderRefusal({"task;xA;yA"}), "unknown column \"task;xA;yA\"" + known);
    EXPECT_EQ(HeaderRefusal({"task", "xA", "save", "xA"}), "column \"xA\" named twice");
    EXPECT_EQ(HeaderRefusal({"task", "save", "task"}), "column \"task\" named twice");
    EXPECT_EQ(HeaderRefusal({"xA", "yA", "save"}), "no \"task\" column");
}

TEST(BatchRow, IsTheCommandOfItsExerciseWithTheFilesItNames)
{
    const Command one = Accepted(MixedHeader, Exercise1Row);
    ASSERT_NE(one.exercise, nullptr);
    EXPECT_EQ(one.exercise->number, 1);
    EXPECT_THAT(one.values, ElementsAre(5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5));
    EXPECT_EQ(one.variant, 2);
    EXPECT_EQ(one.saveFile, "key1.txt");
    ASSERT_TRUE(one.chart);
    EXPECT_EQ(one.chart->path, "key1.svg");
    EXPECT_EQ(one.chart->format, ChartFormat::Svg);
    EXPECT_FALSE(one.profilesFile);
    EXPECT_FALSE(one.csv);

    const Command two = Accepted(MixedHeader, Exercise2Row);
    ASSERT_NE(two.exercise, nullptr);
    EXPECT_EQ(two.exercise->number, 2);
    EXPECT_THAT(two.values, ElementsAre(-10, 20, 0, 20, 10, 20, 6, 27, 400, 0.01, 0.01, 1, 0.4));
    EXPECT_EQ(two.variant, 1);
    EXPECT_FALSE(two.saveFile);
    EXPECT_FALSE(two.chart);
    EXPECT_EQ(two.profilesFile, "key2.csv");
}

TEST(BatchRow, TakesExercise6sStatesChart)
{
    const std::string header = "task," + cli_test::Joined(cli_test::NamesOf(cli_test::WorkedArguments(6))) +
                               ",states-chart";
    const Command six = Accepted(header, "6," + cli_test::Joined(cli_test::ValuesOf(cli_test::WorkedArguments(6))) +
                                             ",states.PDF");
    ASSERT_TRUE(six.statesChart);
    EXPECT_EQ(six.statesChart->format, ChartFormat::Pdf);
    EXPECT_FALSE(six.chart);
}

struct RefusedRowCase {
    std::string what;
    std::string row;  // under MixedHeader
    std::string message;
};

void PrintTo(const RefusedRowCase& c, std::ostream* out)
{
    *out << c.what;
}

class RefusedRow : public testing::TestWithParam<RefusedRowCase> {};

TEST_P(RefusedRow, GivesTheSingleCommandsMessage)
{
    const auto read = Row(MixedHeader, GetParam().row);
    ASSERT_TRUE(std::holds_alternative<ArgumentError>(read));
    EXPECT_EQ(std::get<ArgumentError>(read).message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(
    Table, RefusedRow,
    testing::Values(
        RefusedRowCase{"missing inputs", "k.txt,1,5,,3,14,8,14,2,26,,0.01,0.01,0.5,,,,",
                       "missing inputs of exercise 1: yA U"},
        RefusedRowCase{"text that is not a number", "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,1e,0.5,,,,",
                       "rg: \"1e\" is not a number"},
        RefusedRowCase{"an unknown task", "k.txt,7,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,,,",
                       "unknown exercise \"7\": TASK is 1 to 6"},
        RefusedRowCase{"no task", "k.txt,,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,,,",
                       "unknown exercise \"\": TASK is 1 to 6"},
        RefusedRowCase{"an option as the task", "k.txt,--help,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,,,",
                       "unknown exercise \"--help\": TASK is 1 to 6"},
        RefusedRowCase{"an input of another exercise", "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,0.4,,,",
                       "exercise 1 has no input \"d\""},
        RefusedRowCase{"a variant exercise 2 does not offer", ",2,-10,20,0,20,10,20,6,27,400,0.01,0.01,1,0.4,1,,",
                       "exercise 2 has no variant"},
        RefusedRowCase{"a variant that is not an integer", "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,x,,",
                       "variant: \"x\" is not an integer"},
        RefusedRowCase{"a chart of unknown format", "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,,k.jpg,",
                       "k.jpg: unknown chart format (the file name must end in .png, .svg or .pdf)"},
        RefusedRowCase{"too few fields", "k.txt,1,5,20", "4 fields where the header has 18"},
        RefusedRowCase{"too many fields", "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,,,,",
                       "19 fields where the header has 18"}));

TEST(BatchRow, RefusesAStatesChartOfAnotherExercise)
{
    const auto read = Row("task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,states-chart",
                          "4,3,20,4,15,-4,15,0,25,220,0.01,0.01,1,states.png");
    ASSERT_TRUE(std::holds_alternative<ArgumentError>(read));
    EXPECT_EQ(std::get<ArgumentError>(read).message, "--states-chart is for exercise 6 only");
}

TEST(BatchTemplate, IsTheHeaderAndTheWorkedLayoutOfTheExercise)
{
    EXPECT_EQ(cli::BatchTemplate(*cli::FindExercise(1)),
              "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,variant,save,chart,csv\n"
              "1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,1,student01.txt,student01.png,\n");
    EXPECT_EQ(cli::BatchTemplate(*cli::FindExercise(2)),
              "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,d,save,chart,csv\n"
              "2,-10,20,0,20,10,20,6,27,400,0.01,0.01,1,0.4,student01.txt,student01.png,\n");
    EXPECT_EQ(cli::BatchTemplate(*cli::FindExercise(6)),
              "task,x1A,y1A,x1B,y1B,x1C,y1C,x2A,y2A,x2B,y2B,x2C,y2C,xO,yO,U1,r1,U2,r2,rO,d,a,variant,save,chart,"
              "states-chart,csv\n"
              "6,6,30,8,25,6,20,7,12,5,15,3,12,4,36,400,0.014,110,0.01,0.008,0.5,0.4,1,student01.txt,student01.png,"
              "student01-states.png,\n");
}

// Every exercise's template reads back as a batch: its header is accepted and its row is a command.
TEST(BatchTemplate, ReadsBackAsABatchForEveryExercise)
{
    for (const cli::Exercise& exercise : cli::Exercises()) {
        SCOPED_TRACE(exercise.number);
        const std::vector<std::string> lines = Split(cli::BatchTemplate(exercise), "\n");
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], "");
        const Command command = Accepted(lines[0], lines[1]);
        ASSERT_EQ(command.exercise, &exercise);
        EXPECT_THAT(command.values, ElementsAreArray(exercise.workedExample));
        EXPECT_EQ(command.saveFile, "student01.txt");
        EXPECT_EQ(command.statesChart.has_value(), exercise.hasStatesChart);
    }
}

}  // namespace
