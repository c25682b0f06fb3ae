#include "ui/forms/input_form.h"

#include "platform/data_exchange.h"

void InputForm::ExchangeLine(platform::DataExchange& exchange, tasks::LineInput& line)
{
    exchange.Double(1001, line.xA);
    exchange.Double(1002, line.yA);
    exchange.Double(1003, line.xB);
    exchange.Double(1004, line.yB);
    exchange.Double(1005, line.xC);
    exchange.Double(1006, line.yC);
    exchange.Double(1007, line.xg);
    exchange.Double(1008, line.yg);
    exchange.Double(1009, line.U);
    exchange.Double(1010, line.r);
    exchange.Double(1011, line.rg);
    exchange.Double(1012, line.s);
}

void InputForm::OnResults(ResultsDialog& results, std::function<tasks::ExerciseResult()> exercise)
{
    OnCommand(1000, [this, &results, exercise = std::move(exercise)] {
        UpdateData(true);  // a refused field has had its message; the exercise runs all the same
        const tasks::ExerciseResult result = exercise();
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
