/*
 * Checks the table of exercises that the command line looks up by number: the input names and
 * their order, the variant counts, the states chart flag, and the unit and meaning of each input.
 * Two tests go through the lookup, which gives a null pointer for a number outside 1 to 6; the
 * last walks the whole table.
 */
#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "cli/exercise_table.h"

namespace {

using testing::ElementsAreArray;

// The number must be one the table holds, as the lookup's pointer is dereferenced unchecked.
std::vector<std::string> NamesOf(int exercise)
{
    std::vector<std::string> names;
    for (const exercises::InputDescription& input : cli::FindExercise(exercise)->inputs)
        names.emplace_back(input.name);
    return names;
}

// The names are the command line's public interface: the members of each exercise's input, in the order
// its unit declares them.
TEST(ExerciseTable, NamesEveryExercisesInputs)
{
    const std::vector<std::string> line = {"xA", "yA", "xB", "yB", "xC", "yC", "xg", "yg", "U", "r", "rg", "s"};
    std::vector<std::string> bundledLine = line;
    bundledLine.push_back("d");
    // The matcher compares position by position, so a reordered input fails as surely as a renamed
    // one.
    EXPECT_THAT(NamesOf(1), ElementsAreArray(line));
    EXPECT_THAT(NamesOf(2), ElementsAreArray(bundledLine));
    EXPECT_THAT(NamesOf(3), ElementsAreArray(bundledLine));
    EXPECT_THAT(NamesOf(4), ElementsAreArray(line));
    EXPECT_THAT(NamesOf(5), ElementsAreArray({"xAL", "yAL", "xBL", "yBL", "xCL", "yCL", "xAR", "yAR", "xBR", "yBR",
                                              "xCR", "yCR", "xO", "yO", "U", "rF", "rO", "d"}));
    EXPECT_THAT(NamesOf(6), ElementsAreArray({"x1A", "y1A", "x1B", "y1B", "x1C", "y1C", "x2A", "y2A", "x2B", "y2B",
                                              "x2C", "y2C", "xO", "yO", "U1", "r1", "U2", "r2", "rO", "d", "a"}));
}

TEST(ExerciseTable, GivesVariantsToExercises1And5And6Only)
{
    // Indexed by number - 1: exercise 5 reads expected[4], which is 2.
    const std::vector<int> expected = {2, 0, 0, 0, 2, 4};
    for (int number = 1; number <= 6; ++number) {
        SCOPED_TRACE(number);
        const cli::Exercise* exercise = cli::FindExercise(number);
        // Ends the test here on a null pointer, before the lines below dereference it.
        ASSERT_NE(exercise, nullptr);
        EXPECT_EQ(exercise->number, number);
        EXPECT_EQ(exercise->variantCount, expected[static_cast<std::size_t>(number - 1)]);
        EXPECT_EQ(exercise->hasStatesChart, number == 6);
    }
    EXPECT_EQ(cli::FindExercise(0), nullptr);
    EXPECT_EQ(cli::FindExercise(7), nullptr);
}

TEST(ExerciseTable, DescribesEveryInputWithAUnit)
{
    for (const cli::Exercise& exercise : cli::Exercises()) {
        for (const exercises::InputDescription& input : exercise.inputs) {
            SCOPED_TRACE(std::string(input.name));
            // The prefix also takes in U1 and U2 of exercise 6.
            const bool isVoltage = input.name.starts_with("U");
            EXPECT_EQ(input.unit, isVoltage ? "kV" : "m");
            EXPECT_FALSE(input.meaning.empty());
        }
    }
}

}  // namespace
