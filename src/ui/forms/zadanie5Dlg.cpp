#include "ui/forms/zadanie5Dlg.h"

#include "templates/dialog_templates.h"

CZadanie5Dlg::CZadanie5Dlg() : InputForm(templates::Zadanie5)
{
    OnChooseVariant(wariant_, wybranyWariant_);
    OnResults(wyniki_, [this] { return exercises::RunExercise5(dane_, wybranyWariant_, wyniki_.Chart()); });
}

// In control-id order: 1001 to 1012, then the right circuit's 1017 to 1022.
void CZadanie5Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::Exercise5Fields, dane_);
    exchange.Int(1016, wybranyWariant_);
}
