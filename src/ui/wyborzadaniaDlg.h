#pragma once

#include "platform/dialog.h"
#include "ui/forms/zadanie1Dlg.h"
#include "ui/forms/zadanie2Dlg.h"
#include "ui/forms/zadanie3Dlg.h"
#include "ui/forms/zadanie4Dlg.h"
#include "ui/forms/zadanie5Dlg.h"
#include "ui/forms/zadanie6Dlg.h"

// The task selection: a tower picture and a button for each of the six exercises, and "WYJŚCIE". It owns
// the six input forms and with them every dialog below, so whatever an exercise was given or computed is
// still there when it is opened again. Closing the selection, in any way, ends the program.
class CWyborZadaniaDlg : public platform::Dialog {
public:
    CWyborZadaniaDlg();

private:
    CZadanie6Dlg zadanie6_;
    CZadanie5Dlg zadanie5_;
    CZadanie4Dlg zadanie4_;
    CZadanie3Dlg zadanie3_;
    CZadanie2Dlg zadanie2_;
    CZadanie1Dlg zadanie1_;
};
