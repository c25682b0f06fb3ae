#pragma once

#include "exercises/exercise6.h"
#include "ui/forms/input_form.h"
#include "ui/wariant6Dlg.h"
#include "ui/wyniki6Dlg.h"

// Exercise 6's input form, tower M52 with two lines: line 1's right circuit in fields 1001 to 1006,
// line 2's in 1009 to 1013 and 1017, the earth wire in 1007 and 1008, the line data in 1018 to 1022,
// 1014 and 1023, and the variant field, 1 to 4.
class CZadanie6Dlg : public InputForm {
public:
    CZadanie6Dlg();

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    CWariant6Dlg variantDialog_;
    CWyniki6Dlg resultsDialog_;
    exercises::Exercise6Input input_;
    int chosenVariant_ = 1;
};
