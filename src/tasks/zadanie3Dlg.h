#pragma once

#include "platform/dialog.h"
#include "ui/wyniki3Dlg.h"

// Exercise 3's input form, tower U45P.
class CZadanie3Dlg : public platform::Dialog {
public:
    CZadanie3Dlg();

private:
    CWyniki3Dlg wyniki_;
};
