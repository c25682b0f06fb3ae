#include "ui/forms/zadanie1Dlg.h"

#include "templates/dialog_templates.h"

CZadanie1Dlg::CZadanie1Dlg() : InputForm(templates::Zadanie1)
{
    OnChooseVariant(wariant_, wybranyWariant_);
    OnResults(wyniki_, [this] { return exercises::RunExercise1(dane_, wybranyWariant_, wyniki_.Chart()); });
}

void CZadanie1Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::LineFields, dane_);
    exchange.Int(1016, wybranyWariant_);
}
