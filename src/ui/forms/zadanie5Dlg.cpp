#include "ui/forms/zadanie5Dlg.h"

#include "platform/data_exchange.h"
#include "templates/dialog_templates.h"

CZadanie5Dlg::CZadanie5Dlg() : InputForm(templates::Zadanie5)
{
    OnChooseVariant(wariant_, wybranyWariant_);
    OnResults(wyniki_, [this] { return tasks::RunTask5(dane_, wybranyWariant_, wyniki_.Chart()); });
}

// In control-id order: 1001 to 1012, then the right circuit's 1017 to 1022.
void CZadanie5Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    exchange.Double(1001, dane_.xAL);
    exchange.Double(1002, dane_.yAL);
    exchange.Double(1003, dane_.xBL);
    exchange.Double(1004, dane_.yBL);
    exchange.Double(1005, dane_.xCL);
    exchange.Double(1006, dane_.yCL);
    exchange.Double(1007, dane_.xO);
    exchange.Double(1008, dane_.yO);
    exchange.Double(1009, dane_.U);
    exchange.Double(1010, dane_.rF);
    exchange.Double(1011, dane_.rO);
    exchange.Double(1012, dane_.d);
    exchange.Double(1017, dane_.xAR);
    exchange.Double(1018, dane_.yAR);
    exchange.Double(1019, dane_.xBR);
    exchange.Double(1020, dane_.yBR);
    exchange.Double(1021, dane_.xCR);
    exchange.Double(1022, dane_.yCR);
    exchange.Int(1016, wybranyWariant_);
}
