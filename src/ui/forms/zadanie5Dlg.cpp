/*
 * Exchanges two circuits' fields and a variant number, which the results callback passes to
 * RunExercise5.
 */
#include "ui/forms/zadanie5Dlg.h"

#include "templates/dialog_templates.h"

CZadanie5Dlg::CZadanie5Dlg() : InputForm(templates::Zadanie5)
{
    OnChooseVariant(variantDialog_, chosenVariant_);
    // Captures this, so input_ and chosenVariant_ are read at call time, not at construction.
    OnResults(resultsDialog_,
              [this] { return exercises::RunExercise5(input_, chosenVariant_, resultsDialog_.Chart()); });
}

// In control-id order: 1001 to 1012, then the right circuit's 1017 to 1022.
void CZadanie5Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::Exercise5Fields, input_);
    exchange.Int(templates::input_form::VariantField, chosenVariant_);
}
