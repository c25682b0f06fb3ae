// The forms against the exercises' descriptions of their inputs: every numeric field of a form is an
// input its exercise describes, and a screen reader names it with the unit the description gives.

#include <memory>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "exercises/exercise_inputs.h"
#include "form_cases.h"
#include "platform/accessible_text.h"

namespace forms_test {
namespace {

class DescribedInputs : public testing::TestWithParam<int> {};

TEST_P(DescribedInputs, AreTheFormsFieldsReadWithTheirUnits)
{
    const int number = GetParam();
    const std::unique_ptr<platform::Dialog> form = FormCases()[static_cast<std::size_t>(number - 1)].make();
    const platform::DialogTemplate& layout = form->Template();
    const platform::DialogAccessibleTexts heard = platform::DescribeDialog(layout);
    const exercises::Exercise& exercise = *exercises::FindExercise(number);

    std::set<int> fields;
    for (const platform::Control& control : layout.controls) {
        if (control.kind == platform::ControlKind::Edit && control.id != 1016)
            fields.insert(control.id);
    }
    std::set<int> described;
    for (const exercises::InputDescription& input : exercise.inputs) {
        SCOPED_TRACE(std::string(input.name));
        described.insert(input.control);
        const std::optional<std::size_t> index = form->ControlIndex(input.control);
        ASSERT_TRUE(index);
        EXPECT_TRUE(heard.controls[*index].name.ends_with(" [" + std::string(input.unit) + "]"))
            << heard.controls[*index].name;
    }
    EXPECT_EQ(fields, described);
}

INSTANTIATE_TEST_SUITE_P(Exercises, DescribedInputs, testing::Range(1, 7),
                         [](const testing::TestParamInfo<int>& info) { return "Exercise" + std::to_string(info.param); });

}  // namespace
}  // namespace forms_test
