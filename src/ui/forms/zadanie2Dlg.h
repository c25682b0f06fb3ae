#pragma once

#include "exercises/exercise2.h"
#include "ui/forms/input_form.h"
#include "ui/wyniki2Dlg.h"

// Exercise 2's input form, tower Y52: fields 1001 to 1013, the phases bundles of two.
class CZadanie2Dlg : public InputForm {
public:
    CZadanie2Dlg();

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    CWyniki2Dlg resultsDialog_;
    exercises::Exercise2Input input_;
};
