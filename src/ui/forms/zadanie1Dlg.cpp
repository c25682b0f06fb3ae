/*
 * Connects exercise 1's input fields and variant choice to its calculation and results dialog.
 */
#include "ui/forms/zadanie1Dlg.h"

#include "templates/dialog_templates.h"

CZadanie1Dlg::CZadanie1Dlg() : InputForm(templates::Zadanie1)
{
    OnChooseVariant(variantDialog_, chosenVariant_);
    // The lambda captures this, so each run sees the input and variant as they then stand.
    OnResults(resultsDialog_,
              [this] { return exercises::RunExercise1(input_, chosenVariant_, resultsDialog_.Chart()); });
}

void CZadanie1Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::LineFields, input_);
    exchange.Int(templates::input_form::VariantField, chosenVariant_);
}
