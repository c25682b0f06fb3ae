#pragma once

#include "platform/dialog.h"
#include "ui/wariant6Dlg.h"
#include "ui/wyniki6Dlg.h"

// Exercise 6's input form, tower M52 with two lines.
class CZadanie6Dlg : public platform::Dialog {
public:
    CZadanie6Dlg();

private:
    CWariant6Dlg wariant_;
    CWyniki6Dlg wyniki_;
};
