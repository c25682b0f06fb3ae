// A batch file's header and rows read into commands, and the template trasol-cli --batch-template prints.

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <utility>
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

// Splits a comma-joined header and gives the columns that Row, Accepted and the tests read cells
// against. A refused header is reported with ADD_FAILURE, which marks the test failed but lets it
// run on with an empty list; the ASSERT macros would not compile here, as they need a function
// that returns void.
std::vector<BatchColumn> Columns(const std::string& header)
{
    const auto columns = cli::ReadBatchHeader(Split(header, ","));
    if (const auto* error = std::get_if<ArgumentError>(&columns)) {
        ADD_FAILURE() << "header refused: " << error->message;
        return {};
    }
    return std::get<std::vector<BatchColumn>>(columns);
}

// The counterpart of Columns for headers that must be refused. It takes the names already
// separated, and an accepted header gives an empty text besides the failure, so the caller's
// comparison with a message fails too.
std::string HeaderRefusal(const std::vector<std::string>& names)
{
    const auto columns = cli::ReadBatchHeader(names);
    if (!std::holds_alternative<ArgumentError>(columns)) {
        ADD_FAILURE() << "header accepted";
        return {};
    }
    return std::get<ArgumentError>(columns).message;
}

// The cells of a comma file's unquoted fields, where a comma cannot be a decimal point.
std::vector<sheets::SheetCell> Cells(const std::string& row)
{
    std::vector<sheets::SheetCell> cells;
    // The false is the cell's decimalComma flag: a comma inside such a cell is text, not a decimal
    // point.
    for (const std::string& text : Split(row, ","))
        cells.push_back({text, false});
    return cells;
}

// Gives the variant back unopened, so one helper serves the tests that expect a command and those
// that expect a refusal.
std::variant<Command, ArgumentError> Row(const std::string& header, const std::string& row)
{
    return cli::ReadBatchRow(Columns(header), Cells(row));
}

// For rows that must be read. A refused row fails the test with its message and gives a default
// Command, so the tests check a pointer or an optional with ASSERT before they look through it.
Command Accepted(const std::string& header, const std::string& row)
{
    const auto read = Row(header, row);
    if (const auto* error = std::get_if<ArgumentError>(&read)) {
        ADD_FAILURE() << "row refused: " << error->message;
        return {};
    }
    return std::get<Command>(read);
}

// Joins the two steps of a template, its rows and then their text, so that the tests compare the
// text a user would see.
std::string TemplateText(const cli::Exercise& exercise)
{
    return cli::BatchTemplateText(cli::BatchTemplateRows(exercise));
}

// Exercises 1 and 2 share one file; each uses its own columns.
const std::string MixedHeader = "save,task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,d,variant,chart,csv";
// Both rows have a field for each of the 18 columns. Exercise 1 leaves d empty because it has no
// such input, and exercise 2 leaves variant empty; an empty cell counts as not given, while a
// filled one there is refused.
const std::string Exercise1Row = "key1.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,2,key1.svg,";
const std::string Exercise2Row = ",2,-10,20,0,20,10,20,6,27,400,0.01,0.01,1,0.4,,,key2.csv";

// The header mixes inputs that do not all belong to one exercise, because the task is known only
// when a row is read. The columns come back in header order, and variant has the same kind as an
// input: both are assignments, told apart by name.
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

// A repeated column is named in its known spelling, so " XA " after "xA" is reported as "xA". The
// rule is for columns the batch reads; the tests below repeat ignored names and are accepted.
TEST(BatchHeader, RefusesRepeatedAndMissingColumns)
{
    EXPECT_EQ(HeaderRefusal({"task", "xA", "save", "xA"}), "column \"xA\" named twice");
    EXPECT_EQ(HeaderRefusal({"task", "save", "task"}), "column \"task\" named twice");
    EXPECT_EQ(HeaderRefusal({"xA", "yA", "save"}), "no \"task\" column");
    // The same column in other letters or with blanks around it.
    EXPECT_EQ(HeaderRefusal({"task", "xA", " XA "}), "column \"xA\" named twice");
    // Only a column the batch knows can be the task.
    EXPECT_EQ(HeaderRefusal({"tasks", "xA"}), "no \"task\" column");
}

// A header as a lecturer's spreadsheet gives it: names typed in other letters or with blanks, a column for
// the student's name, empty columns where a note stands further right.
TEST(BatchHeader, MatchesNamesTrimmedWithoutCaseAndIgnoresOthers)
{
    // Nine names go in and nine columns must come out: an ignored or empty column keeps its place,
    // since a row's cells are matched to the columns by position.
    const auto read = cli::ReadBatchHeader({"Task", " xA", "YA\t", "nazwisko", "", "STATES-CHART", "Uwagi", "", "uwagi"});
    ASSERT_TRUE(std::holds_alternative<std::vector<BatchColumn>>(read));
    const auto& columns = std::get<std::vector<BatchColumn>>(read);
    std::vector<std::pair<std::string, ColumnKind>> named;
    for (const BatchColumn& column : columns)
        named.emplace_back(column.name, column.kind);
    // A known column takes its known spelling ("YA\t" becomes "yA"), while an ignored one keeps
    // its own. Ignored names are compared with regard to case, so "Uwagi" and "uwagi" are two
    // entries in the notice below.
    EXPECT_THAT(named, ElementsAre(std::pair{"task", ColumnKind::Task}, std::pair{"xA", ColumnKind::Assignment},
                                   std::pair{"yA", ColumnKind::Assignment}, std::pair{"nazwisko", ColumnKind::Ignored},
                                   std::pair{"", ColumnKind::Ignored}, std::pair{"states-chart", ColumnKind::StatesChart},
                                   std::pair{"Uwagi", ColumnKind::Ignored}, std::pair{"", ColumnKind::Ignored},
                                   std::pair{"uwagi", ColumnKind::Ignored}));
    // Each ignored name once, the empty ones not at all.
    EXPECT_EQ(cli::IgnoredColumnsNotice(columns),
              "ignored columns \"nazwisko\", \"Uwagi\", \"uwagi\" (the columns read are task, line, the inputs "
              "of the exercises, variant, save, chart, states-chart, magnetic-chart, csv, map and map-csv)");
    // One ignored name takes the singular "column"; the two empty names do not count towards the
    // plural.
    EXPECT_EQ(cli::IgnoredColumnsNotice(Columns("task,,nazwisko,")),
              "ignored column \"nazwisko\" (the columns read are task, line, the inputs of the exercises, variant, "
              "save, chart, states-chart, magnetic-chart, csv, map and map-csv)");
    // Empty names alone give no notice at all, so a sheet with blank columns to the right stays
    // quiet.
    EXPECT_EQ(cli::IgnoredColumnsNotice(Columns("task,xA,,")), std::nullopt);
    // A name that holds a line end or a terminal's escape is shown escaped, on one line.
    EXPECT_EQ(cli::IgnoredColumnsNotice(Columns("task,uwagi\r\n\x1B]0;x\x07")),
              "ignored column \"uwagi\\r\\n\\x1B]0;x\\x07\" (the columns read are task, line, the inputs of the "
              "exercises, variant, save, chart, states-chart, magnetic-chart, csv, map and map-csv)");
}

// A header of many thousand cells (a sheet's whole width of notes) is read in time proportional to its
// width, and its notice names the first ten ignored columns and counts the others.
TEST(BatchHeader, NamesTenIgnoredColumnsAndCountsTheRest)
{
    std::string header = "task";
    // Each name goes in twice, which makes 160,000 cells but 80,000 names. The notice must count
    // names: 80,000 less the ten shown is 79,990. Searching a plain list of the names met so far
    // for each cell would take billions of comparisons; the test measures no time, so that would
    // show only as a slow run.
    for (int i = 0; i < 80000; ++i)
        header += ",c" + std::to_string(i) + ",c" + std::to_string(i);
    EXPECT_EQ(cli::IgnoredColumnsNotice(Columns(header)),
              "ignored columns \"c0\", \"c1\", \"c2\", \"c3\", \"c4\", \"c5\", \"c6\", \"c7\", \"c8\", \"c9\" "
              "and 79990 more (the columns read are task, line, the inputs of the exercises, variant, save, chart, "
              "states-chart, magnetic-chart, csv, map and map-csv)");
}

// Matching without regard to case takes each header cell to one input only.
TEST(BatchHeader, TellsEveryInputApartWithoutCase)
{
    // Maps each lower-case name to the spellings found for it. A set is used because exercises
    // share inputs: xA of exercises 1 and 2 gives one entry, "xa" with {"xA"}, while inputs "R"
    // and "r" would give "r" two spellings and fail the check below.
    std::map<std::string, std::set<std::string>> spellings;
    for (const cli::Exercise& exercise : cli::Exercises()) {
        for (const exercises::InputDescription& input : exercise.inputs) {
            std::string lower(input.name);
            // The character is taken as unsigned char because std::tolower is undefined for
            // negative values other than EOF.
            std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
            spellings[lower].insert(std::string(input.name));
        }
    }
    for (const auto& [lower, names] : spellings)
        EXPECT_EQ(names.size(), 1u) << lower;
}

// Two rows under one header show that each row picks its own exercise, and that a cell left empty
// in one row takes nothing from the other.
TEST(BatchRow, IsTheCommandOfItsExerciseWithTheFilesItNames)
{
    const Command one = Accepted(MixedHeader, Exercise1Row);
    ASSERT_NE(one.exercise, nullptr);
    EXPECT_EQ(one.exercise->number, 1);
    // Twelve values in the order of the exercise's inputs. The empty d cell adds no thirteenth
    // value, and the variant is kept apart from them.
    EXPECT_THAT(one.values, ElementsAre(5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5));
    EXPECT_EQ(one.variant, 2);
    EXPECT_EQ(one.saveFile, "key1.txt");
    ASSERT_TRUE(one.chart);
    EXPECT_EQ(one.chart->path, "key1.svg");
    EXPECT_EQ(one.chart->format, ChartFormat::Svg);
    EXPECT_FALSE(one.profilesFile);
    // The csv column fills profilesFile, a file's name; the command's csv member stays unset for a
    // row.
    EXPECT_FALSE(one.csv);

    const Command two = Accepted(MixedHeader, Exercise2Row);
    ASSERT_NE(two.exercise, nullptr);
    EXPECT_EQ(two.exercise->number, 2);
    EXPECT_THAT(two.values, ElementsAre(-10, 20, 0, 20, 10, 20, 6, 27, 400, 0.01, 0.01, 1, 0.4));
    // An empty variant cell leaves the variant at 1. Writing 1 in that cell is refused for
    // exercise 2, as a case of RefusedRow shows.
    EXPECT_EQ(two.variant, 1);
    EXPECT_FALSE(two.saveFile);
    EXPECT_FALSE(two.chart);
    EXPECT_EQ(two.profilesFile, "key2.csv");
}

// Header and row are built from the same worked arguments, so names and values line up. The ending
// .PDF shows that the format is read without regard to case, and the chart member must stay empty:
// the two charts have separate columns.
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

// One refused row and its whole message. The message has no line number, since ReadBatchRow is
// given only the columns and the cells.
struct RefusedRowCase {
    std::string what;
    std::string row;  // under MixedHeader
    std::string message;
};

// GoogleTest finds this function through the struct's namespace, so it has to stay beside the
// struct. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const RefusedRowCase& c, std::ostream* out)
{
    *out << c.what;
}

class RefusedRow : public testing::TestWithParam<RefusedRowCase> {};

// The ASSERT has to come before std::get, which throws if the row was read as a command.
TEST_P(RefusedRow, GivesTheSingleCommandsMessage)
{
    const auto read = Row(MixedHeader, GetParam().row);
    ASSERT_TRUE(std::holds_alternative<ArgumentError>(read));
    EXPECT_EQ(std::get<ArgumentError>(read).message, GetParam().message);
}

// The rows keep 18 fields except in the last two cases, so the field count does not hide the
// refusal under test. Refusals of several cells are joined with "; ", inputs first, then the
// variant and the chart. A number is also refused for its length alone: 4.000…e2 is plain 400, but
// longer than 31 characters. An empty last field still counts, so one more trailing comma makes 19
// fields.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedRow,
    testing::Values(
        RefusedRowCase{"missing inputs", "k.txt,1,5,,3,14,8,14,2,26,,0.01,0.01,0.5,,,,",
                       "missing inputs of exercise 1: yA U"},
        RefusedRowCase{"text that is not a number", "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,1e,0.5,,,,",
                       "rg: \"1e\" is not a number"},
        RefusedRowCase{"a number longer than a form's field reads",
                       "k.txt,1,5,20,3,14,8,14,2,26,4.000000000000000000000000000000e2,0.01,0.01,0.5,,,,",
                       "U: the number is longer than the 31 characters a form's field reads"},
        RefusedRowCase{"a cell of a million digits", "k.txt,1,5,20,3,14,8,14,2,26," + std::string(1000000, '1') +
                       ",0.01,0.01,0.5,,,,", "U: the number is longer than the 31 characters a form's field reads"},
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
        RefusedRowCase{"every refused cell", "k.txt,1,5,20,x3,14,8,14,2,26,220,0.01,1e,0.5,0.4,x,k.jpg,",
                       "xB: \"x3\" is not a number; rg: \"1e\" is not a number; exercise 1 has no input \"d\"; "
                       "variant: \"x\" is not an integer; "
                       "k.jpg: unknown chart format (the file name must end in .png, .svg or .pdf)"},
        RefusedRowCase{"a cell of line ends and terminal controls",
                       "k.txt,1,5,20,\r\n3\x1B[2J\u009B,14,8,14,2,26,220,0.01,0.01,0.5,,,,",
                       "xB: \"\\r\\n3\\x1B[2J\\u009B\" is not a number"},
        RefusedRowCase{"a chart's name of a line end",
                       "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,,k\n.jpg,",
                       "k\\n.jpg: unknown chart format (the file name must end in .png, .svg or .pdf)"},
        RefusedRowCase{"too few fields", "k.txt,1,5,20", "4 fields where the header has 18"},
        RefusedRowCase{"too many fields", "k.txt,1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,,,,,",
                       "19 fields where the header has 18"}));

// Cells of a file whose separator is not the comma, or quoted cells of a comma file.
std::vector<sheets::SheetCell> DecimalCommaCells(const std::string& row)
{
    std::vector<sheets::SheetCell> cells;
    // Splitting at ";" leaves the commas inside the cells, and the true flag lets a number use one
    // as its decimal point.
    for (const std::string& text : Split(row, ";"))
        cells.push_back({text, true});
    return cells;
}

// The comma is allowed beside the point, not in place of it: "1,5e-2" is read as 0.015 and ".5" as
// 0.5 in the same row.
TEST(BatchRow, ReadsADecimalCommaInANumberWhereTheFileAllowsOne)
{
    const std::vector<BatchColumn> columns = Columns("task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,variant,save");
    const auto read = cli::ReadBatchRow(columns, DecimalCommaCells("1;5,5;20,5;-3;14;8;14;2;26;220;0,01;1,5e-2;.5;2;a,5.txt"));
    // The streamed message is evaluated only when the assertion fails, when the variant does hold
    // an ArgumentError.
    ASSERT_TRUE(std::holds_alternative<Command>(read)) << std::get<ArgumentError>(read).message;
    const Command& command = std::get<Command>(read);
    EXPECT_THAT(command.values, ElementsAre(5.5, 20.5, -3, 14, 8, 14, 2, 26, 220, 0.01, 0.015, 0.5));
    EXPECT_EQ(command.variant, 2);
    EXPECT_EQ(command.saveFile, "a,5.txt");  // a file name keeps its comma
}

TEST(BatchRow, RefusesACommaThatIsNoDecimalPointWithTheCellAsWritten)
{
    const std::vector<BatchColumn> columns = Columns("task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,variant");
    // Gives "accepted" for a row that was read, so a wrongly accepted row fails the comparison
    // with a clear text instead of an exception from std::get.
    const auto message = [&columns](const std::vector<sheets::SheetCell>& cells) {
        const auto read = cli::ReadBatchRow(columns, cells);
        return std::holds_alternative<ArgumentError>(read) ? std::get<ArgumentError>(read).message : "accepted";
    };
    // Three ways a comma is no decimal point: two commas in one number, a comma after a point, and
    // a comma in an integer. The message must quote "1,000,5" as typed, not with its commas turned
    // into points.
    EXPECT_EQ(message(DecimalCommaCells("1;1,000,5;20;3;14;8;14;2;26;1.000,5;0,01;0,01;0,5;1,0")),
              "xA: \"1,000,5\" is not a number; U: \"1.000,5\" is not a number; variant: \"1,0\" is not an integer");
    EXPECT_EQ(message(DecimalCommaCells("1;5,x;20;3;14;8;14;2;26;220;0,01;0,01;0,5;1")),
              "xA: \"5,x\" is not a number");
    // Where the comma may be the separator, a comma in a cell is text.
    std::vector<sheets::SheetCell> unquoted = DecimalCommaCells("1;5,5;20;3;14;8;14;2;26;220;0.01;0.01;0.5;1");
    // Cell 0 is the task, so cell 1 is xA. The other numbers are written with points or as
    // integers, which leaves this cell as the only one that can be refused.
    unquoted[1].decimalComma = false;
    EXPECT_EQ(message(unquoted), "xA: \"5,5\" is not a number");
}

// The row has every input of exercise 4 and a known chart ending, so the exercise is the only
// reason left to refuse it. The message names the command line's option, not the column.
TEST(BatchRow, RefusesAStatesChartOfAnotherExercise)
{
    const auto read = Row("task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,states-chart",
                          "4,3,20,4,15,-4,15,0,25,220,0.01,0.01,1,states.png");
    ASSERT_TRUE(std::holds_alternative<ArgumentError>(read));
    EXPECT_EQ(std::get<ArgumentError>(read).message, "--states-chart is for exercise 6 only");
}

// The columns follow the exercise: exercise 2 has no variant column, and of these three only
// exercise 6 has states-chart. The csv cell is left empty, so a template run as it stands asks for
// no profiles file.
TEST(BatchTemplate, IsTheHeaderAndTheWorkedLayoutOfTheExercise)
{
    EXPECT_EQ(TemplateText(*cli::FindExercise(1)),
              "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,variant,save,chart,csv\n"
              "1,5,20,3,14,8,14,2,26,220,0.01,0.01,0.5,1,student01.txt,student01.png,\n");
    EXPECT_EQ(TemplateText(*cli::FindExercise(2)),
              "task,xA,yA,xB,yB,xC,yC,xg,yg,U,r,rg,s,d,save,chart,csv\n"
              "2,-10,20,0,20,10,20,6,27,400,0.01,0.01,1,0.4,student01.txt,student01.png,\n");
    EXPECT_EQ(TemplateText(*cli::FindExercise(6)),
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
        const std::vector<std::string> lines = Split(TemplateText(exercise), "\n");
        // The header, the row and the empty piece after the final line end. The lines are indexed
        // below, so a wrong count must stop the test here.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[2], "");
        const Command command = Accepted(lines[0], lines[1]);
        // Compares addresses, not contents: the command must point at the very entry of the table
        // that Exercises() gives. The loop therefore takes each exercise by reference; a copy
        // would have another address.
        ASSERT_EQ(command.exercise, &exercise);
        EXPECT_THAT(command.values, ElementsAreArray(exercise.workedExample));
        EXPECT_EQ(command.saveFile, "student01.txt");
        // Checked both ways: the file is there for an exercise with a states chart and absent for
        // the others.
        EXPECT_EQ(command.statesChart.has_value(), exercise.hasStatesChart);
    }
}

// A row of task line runs the line file its line cell names, with the files of the exercises' columns.
TEST(BatchRow, ReadsALineRow)
{
    // "Line" shows that the task is matched without regard to case. The cells of xA, variant and
    // states-chart are empty, which a line row may have; filled, they are refused in the next
    // test.
    const Command command = Accepted("task,line,xA,variant,save,chart,csv,states-chart",
                                     "Line,class/anna.trasol,,,anna.txt,anna.svg,anna.csv,");
    // A line row is told from an exercise's row by its null exercise and its lineFile, so code
    // that takes a batch command must check before it uses the exercise.
    EXPECT_EQ(command.exercise, nullptr);
    EXPECT_EQ(command.lineFile, "class/anna.trasol");
    EXPECT_EQ(command.saveFile, "anna.txt");
    ASSERT_TRUE(command.chart.has_value());
    EXPECT_EQ(command.chart->format, ChartFormat::Svg);
    EXPECT_EQ(command.profilesFile, "anna.csv");
}

TEST(BatchRow, RefusesWhatALineRowCannotHave)
{
    const std::string header = "task,line,xA,variant,save,states-chart";
    // Some rows could be refused for two reasons but give one message. A states chart named a.gif
    // is refused for its format, without the exercise 6 message, and the exercise 2 row is refused
    // for its line cell, without a list of its missing inputs. The row with both xA and variant
    // filled reports both cells.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"line,,,,a.txt,", "no line file: task line names it in the line column"},
        {"line,a.trasol,5,2,a.txt,",
         "xA: a line takes everything from its line file; variant: a line takes everything from its line file"},
        {"line,a.trasol,,,,a.png", "--states-chart is for exercise 6 only"},
        {"line,a.trasol,,,,a.gif", "a.gif: unknown chart format (the file name must end in .png, .svg or .pdf)"},
        {"2,a.trasol,,,a.txt,", "line: a line file is for task line only"},
    };
    // The trace adds the row's text to a failure, since the cases share the same assertions.
    for (const auto& [row, message] : cases) {
        SCOPED_TRACE(row);
        const auto read = Row(header, row);
        ASSERT_TRUE(std::holds_alternative<ArgumentError>(read));
        EXPECT_EQ(std::get<ArgumentError>(read).message, message);
    }
}

// The template of own lines names a line file beside the batch and reads back as a line row.
TEST(BatchTemplate, OfOwnLinesNamesALineFile)
{
    // Follows the same path as an exercise's template, from rows to text and back through the
    // header and row readers, but its rows come from a function that takes no exercise.
    const std::string text = cli::BatchTemplateText(cli::LineBatchTemplateRows());
    EXPECT_EQ(text, "task,line,save,chart,csv\nline,student01.trasol,student01.txt,student01.png,\n");
    const std::vector<std::string> lines = Split(text, "\n");
    const Command command = Accepted(lines[0], lines[1]);
    EXPECT_EQ(command.lineFile, "student01.trasol");
    EXPECT_EQ(command.saveFile, "student01.txt");
    // The template's csv cell is empty, and an empty file cell must give no file rather than a
    // file with an empty name.
    EXPECT_EQ(command.profilesFile, std::nullopt);
}

}  // namespace
