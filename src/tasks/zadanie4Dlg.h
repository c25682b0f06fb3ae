#pragma once

#include "platform/dialog.h"
#include "ui/wyniki4Dlg.h"

// Exercise 4's input form, tower S24S.
class CZadanie4Dlg : public platform::Dialog {
public:
    CZadanie4Dlg();

private:
    CWyniki4Dlg wyniki_;
};
