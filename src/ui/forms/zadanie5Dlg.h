#pragma once

#include "exercises/exercise5.h"
#include "ui/forms/input_form.h"
#include "ui/wariant5Dlg.h"
#include "ui/wyniki5Dlg.h"

// Exercise 5's input form, tower D24S: the left circuit in fields 1001 to 1006, the right one in 1017 to
// 1022, the earth wire and the line data in 1007 to 1012, and the variant field.
class CZadanie5Dlg : public InputForm {
public:
    CZadanie5Dlg();

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    CWariant5Dlg variantDialog_;
    CWyniki5Dlg resultsDialog_;
    exercises::Exercise5Input input_;
    int chosenVariant_ = 1;
};
