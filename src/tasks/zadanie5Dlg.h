#pragma once

#include "platform/dialog.h"
#include "ui/wariant5Dlg.h"
#include "ui/wyniki5Dlg.h"

// Exercise 5's input form, tower D24S.
class CZadanie5Dlg : public platform::Dialog {
public:
    CZadanie5Dlg();

private:
    CWariant5Dlg wariant_;
    CWyniki5Dlg wyniki_;
};
