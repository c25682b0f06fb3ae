#include "ui/forms/zadanie6Dlg.h"

#include "platform/data_exchange.h"
#include "templates/dialog_templates.h"

CZadanie6Dlg::CZadanie6Dlg() : InputForm(templates::Zadanie6)
{
    OnChooseVariant(wariant_, wybranyWariant_);
    OnResults(wyniki_, [this] {
        return tasks::RunTask6(dane_, wybranyWariant_, wyniki_.ArrangementChart(), wyniki_.StatesChart());
    });
}

// This form reads its fields in an order of its own: 1001, 1010 to 1013, 1017 to 1022, 1002, 1014, 1023,
// then 1003 to 1009. A refused field therefore leaves the fields after it in this order unread, not
// those after it in the form.
void CZadanie6Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    exchange.Double(1001, dane_.x1A);
    exchange.Double(1010, dane_.y2A);
    exchange.Double(1011, dane_.x2B);
    exchange.Double(1012, dane_.y2B);
    exchange.Double(1013, dane_.x2C);
    exchange.Double(1017, dane_.y2C);
    exchange.Double(1018, dane_.U1);
    exchange.Double(1019, dane_.r1);
    exchange.Double(1020, dane_.U2);
    exchange.Double(1021, dane_.r2);
    exchange.Double(1022, dane_.rO);
    exchange.Double(1002, dane_.y1A);
    exchange.Double(1014, dane_.d);
    exchange.Double(1023, dane_.a);
    exchange.Double(1003, dane_.x1B);
    exchange.Double(1004, dane_.y1B);
    exchange.Double(1005, dane_.x1C);
    exchange.Double(1006, dane_.y1C);
    exchange.Double(1007, dane_.xO);
    exchange.Double(1008, dane_.yO);
    exchange.Double(1009, dane_.x2A);
    exchange.Int(1016, wybranyWariant_, 1, 4);
}
