/*
 * Connects exercise 2's fields to its calculation, which gets the results dialog's own chart and
 * runs before that dialog opens.
 */
#include "ui/forms/zadanie2Dlg.h"

#include "templates/dialog_templates.h"

CZadanie2Dlg::CZadanie2Dlg() : InputForm(templates::Zadanie2)
{
    OnResults(resultsDialog_, [this] { return exercises::RunExercise2(input_, resultsDialog_.Chart()); });
}

void CZadanie2Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::BundledLineFields, input_);
}
