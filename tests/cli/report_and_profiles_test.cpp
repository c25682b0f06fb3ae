// --save and --csv against the exercise units run in this process on the same inputs.

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "chart/wykres.h"
#include "cli_arguments.h"
#include "cli_process.h"
#include "engine/report_file.h"
#include "example_inputs.h"
#include "exercises/exercise_result.h"
#include "split.h"

namespace {

using cli_test::CliRun;
using cli_test::Plus;
using cli_test::RunCli;
using cli_test::ScratchFolder;
using testing::ElementsAreArray;
using testing_support::Split;
using exercises::ExerciseResult;

// Pairs one command line with a call that computes the same exercise in this process. The two
// halves are written out separately, so the inputs and the variant must agree in both, or the
// comparison fails with no error in the program.
struct ExerciseCase {
    std::string what;
    std::vector<std::string> arguments;
    std::function<ExerciseResult()> run;  // the exercise unit on the same inputs
};

// googletest finds this overload by argument-dependent lookup and names the case by its text in
// messages, where it would otherwise dump the object's bytes.
void PrintTo(const ExerciseCase& c, std::ostream* out)
{
    *out << c.what;
}

std::vector<ExerciseCase> SixExercises()
{
    using namespace exercises::test;
    // The lambdas only store the calls: no exercise runs while the list is built, and each run
    // starts with a chart of its own, so no case sees what another drew.
    return {
        {"exercise 1, variant 2", Plus({"1", "variant=2"}, cli_test::WorkedArguments(1)),
         [] { CWykres chart; return exercises::RunExercise1(M52Example(), 2, chart); }},
        {"exercise 2", Plus({"2"}, cli_test::WorkedArguments(2)),
         [] { CWykres chart; return exercises::RunExercise2(Y52Example(), chart); }},
        {"exercise 3", Plus({"3"}, cli_test::WorkedArguments(3)),
         [] { CWykres chart; return exercises::RunExercise3(U45PExample(), chart); }},
        {"exercise 4", Plus({"4"}, cli_test::WorkedArguments(4)),
         [] { CWykres chart; return exercises::RunExercise4(S24SExample(), chart); }},
        {"exercise 5, variant 2", Plus({"5", "variant=2"}, cli_test::WorkedArguments(5)),
         [] { CWykres chart; return exercises::RunExercise5(D24SExample(), 2, chart); }},
        {"exercise 6, variant 3", Plus({"6", "variant=3"}, cli_test::WorkedArguments(6)),
         [] { CWykres chart, states; return exercises::RunExercise6(FourCircuitExample(), 3, chart, states); }},
    };
}

// The instantiated suite is registered as Exercises/SavedReport, so the plain TEST of the same
// suite name below does not clash with it.
class SavedReport : public testing::TestWithParam<ExerciseCase> {};

// The results dialog's "Zapisz" writes its report through SaveReportFile: the CLI's file must be that
// file, byte for byte.
TEST_P(SavedReport, IsTheFileTheResultsDialogSaves)
{
    const ScratchFolder folder;
    const std::optional<std::string> report = GetParam().run().report;
    // The report is optional; stopping here keeps the next line from dereferencing an empty one.
    ASSERT_TRUE(report);
    ASSERT_EQ(engine::SaveReportFile(folder / "dialog.txt", *report), engine::SaveOutcome::Saved);

    const CliRun run = RunCli(Plus(GetParam().arguments, {"--save", (folder / "cli.txt").string()}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    const std::string saved = cli_test::ReadFile(folder / "cli.txt");
    EXPECT_EQ(saved, cli_test::ReadFile(folder / "dialog.txt"));
    // Two files that had both lost their carriage returns would still be equal, so the Windows
    // line ends are checked on their own.
    EXPECT_NE(saved.find("\r\n"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Exercises, SavedReport, testing::ValuesIn(SixExercises()));

// A variant the exercise does not have leaves the results dialog as a first run shows it: empty.
TEST(SavedReport, IsEmptyForAVariantTheExerciseDoesNotHave)
{
    const ScratchFolder folder;
    const CliRun run = RunCli(Plus({"5", "variant=3", "--save", (folder / "key.txt").string()},
                                   cli_test::WorkedArguments(5)));
    EXPECT_EQ(run.status, 0);
    // Existence is checked apart from the content, so that the empty text is known to come from a
    // file the run wrote.
    EXPECT_TRUE(std::filesystem::exists(folder / "key.txt"));
    EXPECT_EQ(cli_test::ReadFile(folder / "key.txt"), "");
}

// Every row must read back to the exercise unit's doubles exactly: x, then |Ex| and |Ey| of each case.
void ExpectProfilesOf(const std::string& csv, const ExerciseResult& result, const std::vector<std::string>& header)
{
    // back() needs a non-empty string. A failed ASSERT leaves only this helper, and the calling
    // test carries on.
    ASSERT_FALSE(csv.empty());
    EXPECT_EQ(csv.back(), '\n');
    // The final newline is cut off first, so that it does not count as a separator before a 102nd
    // line.
    const std::vector<std::string> lines = Split(csv.substr(0, csv.size() - 1), "\n");
    ASSERT_EQ(lines.size(), 1u + 100u);
    EXPECT_THAT(Split(lines[0], ","), ElementsAreArray(header));
    for (std::size_t k = 0; k < 100; ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1));
        std::vector<double> row;
        for (const std::string& field : Split(lines[k + 1], ","))
            row.push_back(std::strtod(field.c_str(), nullptr));
        // All cases share the x of the first one, so a row holds 1 + 2·cases numbers: 5 for two
        // cases, 41 for twenty.
        std::vector<double> expected = {result.cases.front().profile.x[k]};
        for (const exercises::CaseProfile& c : result.cases) {
            expected.push_back(c.profile.Ex[k]);
            expected.push_back(c.profile.Ey[k]);
        }
        // The doubles are compared with ==, without tolerance, so the CSV must print enough digits
        // to restore each one. The first differing row ends the check.
        ASSERT_THAT(row, ElementsAreArray(expected));
    }
}

// Builds the columns in the order the rows are read: {"variant1"} gives x, variant1.Ex,
// variant1.Ey.
std::vector<std::string> HeaderOf(const std::vector<std::string>& cases)
{
    std::vector<std::string> header = {"x"};
    for (const std::string& c : cases) {
        header.push_back(c + ".Ex");
        header.push_back(c + ".Ey");
    }
    return header;
}

TEST(Profiles, OfExercise1AreBothVariantsExactly)
{
    const CliRun run = RunCli(Plus({"1", "--csv"}, cli_test::WorkedArguments(1)));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    CWykres chart;
    ExpectProfilesOf(run.out, exercises::RunExercise1(exercises::test::M52Example(), 1, chart),
                     HeaderOf({"variant1", "variant2"}));
}

TEST(Profiles, OfExercise6AreTheFourVariantsAndTheirSixteenStatesExactly)
{
    // The order matters: first the four variants, then four states for each variant in turn, 20
    // cases in all. It must match the order of result.cases, because the header and the numbers
    // are checked separately.
    std::vector<std::string> cases = {"variant1", "variant2", "variant3", "variant4"};
    for (const char* v : {"1", "2", "3", "4"}) {
        for (const char* state : {"Line1ZeroPotential", "Line2ZeroPotential", "Line1ZeroCharge", "Line2ZeroCharge"})
            cases.push_back(std::string("variant") + v + "." + state);
    }
    // The profiles do not depend on the chosen variant, nor on whether it is one the exercise has.
    const CliRun run = RunCli(Plus({"6", "--csv", "variant=9"}, cli_test::WorkedArguments(6)));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    CWykres chart, states;
    ExpectProfilesOf(run.out, exercises::RunExercise6(exercises::test::FourCircuitExample(), 1, chart, states),
                     HeaderOf(cases));
}

}  // namespace
