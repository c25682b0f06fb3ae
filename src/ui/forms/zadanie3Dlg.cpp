/*
 * Exchanges the bundled-line fields with input_, which the results callback passes to RunExercise3
 * with the results dialog's chart.
 */
#include "ui/forms/zadanie3Dlg.h"

#include "templates/dialog_templates.h"

CZadanie3Dlg::CZadanie3Dlg() : InputForm(templates::Zadanie3)
{
    OnResults(resultsDialog_, [this] { return exercises::RunExercise3(input_, resultsDialog_.Chart()); });
}

void CZadanie3Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::BundledLineFields, input_);
}
