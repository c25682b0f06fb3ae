/*
 * Moves the line fields to and from input_, which RunExercise4 reads when the results callback
 * runs.
 */
#include "ui/forms/zadanie4Dlg.h"

#include "templates/dialog_templates.h"

CZadanie4Dlg::CZadanie4Dlg() : InputForm(templates::Zadanie4)
{
    OnResults(resultsDialog_, [this] { return exercises::RunExercise4(input_, resultsDialog_.Chart()); });
}

void CZadanie4Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::LineFields, input_);
}
