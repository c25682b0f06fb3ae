#pragma once

#include "exercises/exercise3.h"
#include "ui/forms/input_form.h"
#include "ui/wyniki3Dlg.h"

// Exercise 3's input form, tower U45P: fields 1001 to 1013, the phases bundles of four.
class CZadanie3Dlg : public InputForm {
public:
    CZadanie3Dlg();

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    CWyniki3Dlg resultsDialog_;
    exercises::Exercise3Input input_;
};
