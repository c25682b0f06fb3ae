/*
 * Builds the form from its template and ties its numeric controls to the fields of dane_.
 */
#include "tasks/zadanie2Dlg.h"

#include "platform/data_exchange.h"
#include "templates/dialog_templates.h"

CZadanie2Dlg::CZadanie2Dlg() : Dialog(templates::Zadanie2)
{
}

void CZadanie2Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    // Each identifier must match its control in the Zadanie2 template; note that s (1012) comes
    // before d (1013).
    exchange.Double(1001, dane_.xA);
    exchange.Double(1002, dane_.yA);
    exchange.Double(1003, dane_.xB);
    exchange.Double(1004, dane_.yB);
    exchange.Double(1005, dane_.xC);
    exchange.Double(1006, dane_.yC);
    exchange.Double(1007, dane_.xg);
    exchange.Double(1008, dane_.yg);
    exchange.Double(1009, dane_.U);
    exchange.Double(1010, dane_.r);
    exchange.Double(1011, dane_.rg);
    exchange.Double(1012, dane_.s);
    exchange.Double(1013, dane_.d);
}
