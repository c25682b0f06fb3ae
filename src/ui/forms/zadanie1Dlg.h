#pragma once

#include "exercises/exercise1.h"
#include "ui/forms/input_form.h"
#include "ui/wariant1Dlg.h"
#include "ui/wyniki1Dlg.h"

// Exercise 1's input form, tower M52: the right circuit as fields 1001 to 1012, and the variant field.
class CZadanie1Dlg : public InputForm {
public:
    CZadanie1Dlg();

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    CWariant1Dlg variantDialog_;
    CWyniki1Dlg resultsDialog_;
    exercises::Exercise1Input input_;
    int chosenVariant_ = 1;
};
