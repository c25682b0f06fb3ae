// The inputs a batch names when a report holds values that are not finite numbers.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "cli/exercise_table.h"
#include "cli/non_finite.h"

namespace {

// The warning picks radii and heights by their names; the meanings --help shows say what each input is.
TEST(ImpossibleInputs, AreTheRadiiAndHeightsAsTheirMeaningsSay)
{
    for (const cli::Exercise& exercise : cli::Exercises()) {
        for (const exercises::InputDescription& input : exercise.inputs) {
            SCOPED_TRACE(std::string(input.name) + ": " + std::string(input.meaning));
            const bool radius = input.meaning.find("radius") != std::string_view::npos;
            const bool height = input.meaning.ends_with(": y") || input.meaning.find(": y of") != std::string_view::npos;
            std::vector<double> values(exercise.inputs.size(), 1.0);
            values[static_cast<std::size_t>(&input - exercise.inputs.data())] = 0.0;
            EXPECT_EQ(cli::ImpossibleInputs(exercise, values).empty(), !radius && !height);
        }
    }
}

TEST(ImpossibleInputs, NameEachRadiusAndHeightAtOrBelowZeroWithItsValue)
{
    const cli::Exercise& one = *cli::FindExercise(1);  // xA yA xB yB xC yC xg yg U r rg s
    EXPECT_EQ(cli::ImpossibleInputs(one, std::vector<double>{-5, -1, 3, 14, 8, 0, 2, 26, 220, -0.01, 1e-300, -0.5}),
              "yA = -1, yC = 0, r = -0.01");
    EXPECT_EQ(cli::ImpossibleInputs(one, std::vector<double>{5, 20, 3, 14, 8, 14, 2, 26, 220, 0.01, 0.01, 0.5}), "");
}

}  // namespace
