#include "ui/forms/zadanie2Dlg.h"

#include "templates/dialog_templates.h"

CZadanie2Dlg::CZadanie2Dlg() : InputForm(templates::Zadanie2)
{
    OnResults(wyniki_, [this] { return exercises::RunExercise2(dane_, wyniki_.Chart()); });
}

void CZadanie2Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::BundledLineFields, dane_);
}
