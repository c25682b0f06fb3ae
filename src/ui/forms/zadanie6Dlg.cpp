#include "ui/forms/zadanie6Dlg.h"

#include "templates/dialog_templates.h"

CZadanie6Dlg::CZadanie6Dlg() : InputForm(templates::Zadanie6)
{
    OnChooseVariant(variantDialog_, chosenVariant_);
    OnResults(resultsDialog_, [this] {
        return exercises::RunExercise6(input_, chosenVariant_, resultsDialog_.ArrangementChart(),
                                       resultsDialog_.StatesChart());
    });
}

namespace {

// This form reads its fields in an order of its own. A refused field therefore leaves the fields after it
// in this order unread, not those after it in the form.
constexpr int ReadingOrder[] = {1001, 1010, 1011, 1012, 1013, 1017, 1018, 1019, 1020, 1021, 1022,
                                1002, 1014, 1023, 1003, 1004, 1005, 1006, 1007, 1008, 1009};

}  // namespace

void CZadanie6Dlg::DoDataExchange(platform::DataExchange& exchange)
{
    ExchangeFields(exchange, exercises::Exercise6Fields, input_, ReadingOrder);
    exchange.Int(templates::input_form::VariantField, chosenVariant_, 1, 4);
}
