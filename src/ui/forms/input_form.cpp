#include "ui/forms/input_form.h"

#include "templates/dialog_templates.h"

void InputForm::OnResults(ResultsDialog& results, std::function<exercises::ExerciseResult()> exercise)
{
    OnCommand(templates::input_form::ResultsButton, [this, &results, exercise = std::move(exercise)] {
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
    OnCommand(templates::input_form::ChooseVariantButton, [this, &variants, &variant] {
        UpdateData(true);  // so that values typed so far survive the write-back below
        if (variants.DoModal() == platform::IdOk)
            UpdateData(false);
        variant = variants.RadioIndex() + 1;
        UpdateData(false);
    });
}
