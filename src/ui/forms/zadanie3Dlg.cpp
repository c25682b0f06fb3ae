#include "ui/forms/zadanie3Dlg.h"

#include "templates/dialog_templates.h"

CZadanie3Dlg::CZadanie3Dlg() : InputForm(templates::Zadanie3)
{
    OnResults(wyniki_, [this] { return exercises::RunExercise3(dane_, wyniki_.Chart()); });
}

void CZadanie3Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::BundledLineFields, dane_);
}
