#pragma once

#include "exercises/exercise4.h"
#include "ui/forms/input_form.h"
#include "ui/wyniki4Dlg.h"

// Exercise 4's input form, tower S24S: fields 1001 to 1012.
class CZadanie4Dlg : public InputForm {
public:
    CZadanie4Dlg();

private:
    void DoDataExchange(platform::DataExchange& exchange) override;

    CWyniki4Dlg resultsDialog_;
    exercises::Exercise4Input input_;
};
