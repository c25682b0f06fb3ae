/*
 * Checks how the words of a command line become either a Command or a one-line error message.
 * Parse hands the words to ParseArguments; Parsed and Refusal each unwrap one side of its result
 * and fail the test when the other side comes back. Accepted command lines are tested topic by
 * topic, while refused ones are rows of a table run through one parameterized test. Word lists are
 * often built from WorkedArguments, a full set of inputs for an exercise, and altered with Plus
 * and Without.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/arguments.h"
#include "cli_arguments.h"

namespace {

using cli::ArgumentError;
using cli::ChartFormat;
using cli::Command;
using cli::ParseArguments;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

std::variant<Command, ArgumentError> Parse(const std::vector<std::string>& words)
{
    // The views point into the strings of words, so words has to outlive the call.
    const std::vector<std::string_view> arguments(words.begin(), words.end());
    return ParseArguments(arguments);
}

// A refusal is recorded with ADD_FAILURE, which lets the function go on; an ASSERT macro returns
// no value and would not compile here. The caller then gets a default Command, so a test that
// dereferences exercise first asserts that it is not null.
Command Parsed(const std::vector<std::string>& words)
{
    const auto parsed = Parse(words);
    if (const auto* error = std::get_if<ArgumentError>(&parsed))
        ADD_FAILURE() << "refused: " << error->message;
    return std::holds_alternative<Command>(parsed) ? std::get<Command>(parsed) : Command{};
}

// An accepted command line gives an empty string besides the failure, so the comparison with an
// expected message fails too.
std::string Refusal(const std::vector<std::string>& words)
{
    const auto parsed = Parse(words);
    if (!std::holds_alternative<ArgumentError>(parsed)) {
        ADD_FAILURE() << "accepted";
        return {};
    }
    return std::get<ArgumentError>(parsed).message;
}

using cli_test::WorkedArguments;
using cli_test::Plus;
using cli_test::Without;

TEST(Arguments, ReadsEveryValueIntoItsInputInTheTablesOrder)
{
    const Command command = Parsed(Plus({"1"}, WorkedArguments(1)));
    ASSERT_NE(command.exercise, nullptr);
    EXPECT_EQ(command.exercise->number, 1);
    // xA yA xB yB xC yC xg yg U r rg s, the order of the exercise's inputs.
    EXPECT_THAT(command.values, ElementsAre(5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5));
    // No variant word was given: 1 is the default.
    EXPECT_EQ(command.variant, 1);
    EXPECT_FALSE(command.help);
    EXPECT_FALSE(command.csv);
    EXPECT_FALSE(command.saveFile);
    EXPECT_FALSE(command.chart);
    EXPECT_FALSE(command.statesChart);
}

TEST(Arguments, TakesTheInputsInAnyOrderAndTheOptionsAnywhere)
{
    std::vector<std::string> words = WorkedArguments(6);
    // Reversing the inputs shows that values are placed by name: they must still come out in the
    // order of workedExample.
    std::reverse(words.begin(), words.end());
    // Options may stand before the exercise number. The upper-case ending checks that the format
    // is found whatever the case of the letters, while the path stays as typed.
    words = Plus({"--csv", "6", "--states-chart", "states.SVG"}, words);
    words = Plus(words, {"variant=3", "--save", "key.txt", "--chart", "chart.Pdf"});

    const Command command = Parsed(words);
    ASSERT_NE(command.exercise, nullptr);
    EXPECT_EQ(command.exercise->number, 6);
    EXPECT_THAT(command.values, ElementsAreArray(exercises::FindExercise(6)->workedExample));
    EXPECT_EQ(command.variant, 3);
    EXPECT_TRUE(command.csv);
    EXPECT_EQ(command.saveFile, "key.txt");
    ASSERT_TRUE(command.chart);
    EXPECT_EQ(command.chart->path, "chart.Pdf");
    EXPECT_EQ(command.chart->format, ChartFormat::Pdf);
    ASSERT_TRUE(command.statesChart);
    EXPECT_EQ(command.statesChart->format, ChartFormat::Svg);
}

TEST(Arguments, ReadsValuesByTheDialogsRules)
{
    // The four inputs are taken out before they are added again with new text, since a name given
    // twice is refused.
    std::vector<std::string> words = Plus({"4"}, Without(WorkedArguments(1), {"xA", "yA", "U", "r"}));
    // An exponent, blanks on both sides, a plain zero, and a plus sign with no digit before the
    // point are all accepted: 15e-1 gives 1.5 and +.5 gives 0.5.
    words = Plus(words, {"xA=15e-1", "yA= 20\t", "U=0", "r=+.5"});
    const Command command = Parsed(words);
    EXPECT_EQ(command.values[0], 1.5);
    EXPECT_EQ(command.values[1], 20.0);
    EXPECT_EQ(command.values[8], 0.0);
    EXPECT_EQ(command.values[9], 0.5);
}

TEST(Arguments, TakeANumberAsLongAsAFieldReadsAndBlanksAfterIt)
{
    // 31 characters, all of them read; blanks beyond them change nothing a field reads.
    std::vector<std::string> words = Plus({"1"}, Without(WorkedArguments(1), {"U", "r"}));
    // The last digit of U, 1e-27, is far below the precision of a double near 400, so the value is
    // exactly 400. The text of r is 44 characters long but its number ends after four, so the
    // limit does not apply to trailing blanks.
    words = Plus(words, {"U=400.000000000000000000000000001", "r=0.01" + std::string(40, ' ')});
    const Command command = Parsed(words);
    EXPECT_EQ(command.values[8], 400.0);
    EXPECT_EQ(command.values[9], 0.01);
}

TEST(Arguments, TakesAnyIntegerAsTheVariantOfExercises1And5)
{
    EXPECT_EQ(Parsed(Plus({"1", "variant=-7"}, WorkedArguments(1))).variant, -7);
    EXPECT_EQ(Parsed(Plus({"1", "variant=2"}, WorkedArguments(1))).variant, 2);
}

TEST(Arguments, HelpWinsOverEverythingElse)
{
    EXPECT_TRUE(Parsed({"--help"}).help);
    // The unknown exercise and the malformed input would each be refused without -h, even though
    // it comes last.
    EXPECT_TRUE(Parsed({"7", "xZ=1,5", "-h"}).help);
    // Here --help stands where the file name belongs and still counts as help, unlike --csv in the
    // next test, which is taken as the name.
    EXPECT_TRUE(Parsed({"--batch", "--help"}).help);
}

TEST(Arguments, ReadTheBatchFileOrTheTemplatesExerciseAlone)
{
    const Command batch = Parsed({"--batch", "class.csv"});
    EXPECT_EQ(batch.batchFile, "class.csv");
    EXPECT_EQ(batch.exercise, nullptr);
    EXPECT_EQ(Parsed({"--batch", "-"}).batchFile, "-");
    // A file may be called anything, an option's name too.
    EXPECT_EQ(Parsed({"--batch", "--csv"}).batchFile, "--csv");

    const Command template6 = Parsed({"--batch-template", "6"});
    EXPECT_EQ(template6.batchTemplate, cli::FindExercise(6));
    EXPECT_FALSE(template6.batchFile);
    // The template's exercise is held in batchTemplate alone; exercise stays null, as it does for
    // a batch file.
    EXPECT_EQ(template6.exercise, nullptr);
}

struct RefusedCase {
    std::vector<std::string> words;
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RefusedCase. A failing case is then shown by its words instead of its raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* out)
{
    *out << testing::PrintToString(c.words);
}

class RefusedArguments : public testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedArguments, NameTheProblemInOneLine)
{
    const std::string message = Refusal(GetParam().words);
    // The whole text is compared, so a change of wording in the parser needs the same change in
    // the table.
    EXPECT_EQ(message, GetParam().message);
    EXPECT_EQ(message.find('\n'), std::string::npos);
}

// A command line that is accepted as it stands, so a case that adds or replaces one word has just
// that one problem to report.
const std::vector<std::string> One = Plus({"1"}, WorkedArguments(1));

// Several rows fix which problem is reported. The first word that is not an option is taken as the
// exercise, so "xA=5" before "1" is an unknown exercise. A second --save is a repeat even when its
// file name is missing. Names are case-sensitive, and a repeated input is refused even with an
// equal value. Leading blanks count towards the 31 characters: 29 of them and "400" make 32.
// "U=-0" is refused although "U=0" is accepted.
INSTANTIATE_TEST_SUITE_P(
    Table, RefusedArguments,
    testing::Values(
        RefusedCase{{}, "no exercise given (usage: trasol-cli TASK NAME=VALUE..., or trasol-cli --help)"},
        RefusedCase{{"--csv"}, "no exercise given (usage: trasol-cli TASK NAME=VALUE..., or trasol-cli --help)"},
        RefusedCase{{"7"}, "unknown exercise \"7\": TASK is 1 to 6"},
        RefusedCase{{"0"}, "unknown exercise \"0\": TASK is 1 to 6"},
        RefusedCase{{"xA=5", "1"}, "unknown exercise \"xA=5\": TASK is 1 to 6"},
        RefusedCase{{"1"}, "missing inputs of exercise 1: xA yA xB yB xC yC xg yg U r rg s"},
        RefusedCase{Plus({"1"}, Without(WorkedArguments(1), {"yC", "U", "s"})),
                    "missing inputs of exercise 1: yC U s"},
        RefusedCase{Plus({"2"}, WorkedArguments(1)), "missing inputs of exercise 2: d"},
        RefusedCase{Plus(Without(One, {"xA"}), {"xA=1,5"}), "xA: \"1,5\" is not a number"},
        RefusedCase{Plus(Without(One, {"xA"}), {"xA="}), "xA: \"\" is not a number"},
        RefusedCase{Plus(Without(One, {"U"}), {"U=-0"}), "U: \"-0\" is not a number"},
        RefusedCase{Plus(Without(One, {"U"}), {"U=inf"}), "U: \"inf\" is not a number"},
        // A form reads 4 from the first 31 characters of these: refused rather than computed otherwise.
        RefusedCase{Plus(Without(One, {"U"}), {"U=4.000000000000000000000000000000e2"}),
                    "U: the number is longer than the 31 characters a form's field reads"},
        RefusedCase{Plus(Without(One, {"U"}), {"U=" + std::string(29, ' ') + "400"}),
                    "U: the number is longer than the 31 characters a form's field reads"},
        RefusedCase{Plus(One, {"variant=00000000000000000000000000000002"}),
                    "variant: the number is longer than the 31 characters a form's field reads"},
        RefusedCase{Plus(One, {"xA=5"}), "xA given twice"},
        RefusedCase{Plus(One, {"xZ=5"}), "exercise 1 has no input \"xZ\""},
        RefusedCase{Plus(One, {"XA=5"}), "exercise 1 has no input \"XA\""},
        RefusedCase{Plus(One, {"d=0.4"}), "exercise 1 has no input \"d\""},
        RefusedCase{Plus(One, {"xA"}), "\"xA\" is not NAME=VALUE"},
        RefusedCase{Plus(One, {"variant=1.5"}), "variant: \"1.5\" is not an integer"},
        RefusedCase{Plus(One, {"variant=2", "variant=2"}), "variant given twice"},
        RefusedCase{Plus({"2", "variant=1"}, Plus(WorkedArguments(1), {"d=0.4"})), "exercise 2 has no variant"},
        RefusedCase{Plus(One, {"--cvs"}), "unknown option --cvs"},
        RefusedCase{Plus(One, {"--csv", "--csv"}), "--csv given twice"},
        RefusedCase{Plus(One, {"--save"}), "--save needs a file name"},
        RefusedCase{Plus(One, {"--save", "a.txt", "--save", "b.txt"}), "--save given twice"},
        RefusedCase{Plus(One, {"--chart", "chart.gif"}),
                    "chart.gif: unknown chart format (the file name must end in .png, .svg or .pdf)"},
        RefusedCase{Plus(One, {"--chart", "png"}),
                    "png: unknown chart format (the file name must end in .png, .svg or .pdf)"},
        RefusedCase{Plus(One, {"--states-chart", "states.png"}), "--states-chart is for exercise 6 only"},
        RefusedCase{Plus(One, {"--save", "a.txt", "--save"}), "--save given twice"},
        RefusedCase{{"--batch"}, "--batch needs a file name"},
        RefusedCase{{"--batch", "a.csv", "b.csv"}, "--batch stands alone: trasol-cli --batch FILE"},
        RefusedCase{Plus(One, {"--batch", "a.csv"}), "--batch stands alone: trasol-cli --batch FILE"},
        RefusedCase{{"--batch-template"}, "--batch-template needs an exercise number"},
        RefusedCase{{"--batch-template", "7"}, "unknown exercise \"7\": TASK is 1 to 6"},
        RefusedCase{{"--batch-template", "1", "--csv"}, "--batch-template stands alone: trasol-cli --batch-template TASK"},
        RefusedCase{{"1", "--batch-template", "1"}, "--batch-template stands alone: trasol-cli --batch-template TASK"}));

}  // namespace
