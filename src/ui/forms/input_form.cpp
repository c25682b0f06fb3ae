#include "ui/forms/input_form.h"

void InputForm::OnResults(ResultsDialog& results, std::function<exercises::ExerciseResult()> exercise)
{
    OnCommand(1000, [this, &results, exercise = std::move(exercise)] {
        UpdateData(true);  // a refused field has had its message; the exercise runs all the same
        const exercises::ExerciseResult result = exercise();
        if (result.report)
            results.SetReport(*result.report);
        if (results.DoModal() == platform::IdOk)
            UpdateData(false);
    });
}

void InputForm::OnChooseVariant(VariantDialog& variants, int& variant)
{
    OnCommand(1015, [this, &variants, &variant] {
        UpdateData(true);  // so that values typed so far survive the write-back below
        if (variants.DoModal() == platform::IdOk)
            UpdateData(false);
        variant = variants.RadioIndex() + 1;
        UpdateData(false);
    });
}
