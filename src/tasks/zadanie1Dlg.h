#pragma once

#include "platform/dialog.h"
#include "ui/wariant1Dlg.h"
#include "ui/wyniki1Dlg.h"

// Exercise 1's input form, tower M52.
class CZadanie1Dlg : public platform::Dialog {
public:
    CZadanie1Dlg();

private:
    CWariant1Dlg wariant_;
    CWyniki1Dlg wyniki_;
};
