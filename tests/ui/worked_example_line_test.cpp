// The editor's first line and the example line file of the same layout, which users open, agree.

#include "ui/worked_example_line.h"

#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "line/line_file.h"

namespace {

// Wire for wire, with the same step, height and limits; only the titles tell them apart.
TEST(WorkedExampleLine, IsTheExampleFileOfExercise1Variant1ButForItsTitle)
{
    const line::LineFileResult read = line::ReadLineFile(std::string(TRASOL_EXAMPLES) + "/exercise1-variant1.trasol");
    ASSERT_TRUE(std::holds_alternative<line::Line>(read));
    line::Line file = std::get<line::Line>(read);
    const line::Line example = WorkedExampleLine();
    EXPECT_EQ(file.title, "Zadanie 1, słup M52, wariant 1");
    EXPECT_EQ(example.title, "Słup M52, dwa tory 220 kV");
    file.title = example.title;
    EXPECT_EQ(example, file);
}

}  // namespace
