#pragma once

#include "platform/dialog.h"
#include "ui/line_editor_dialog.h"
#include "ui/forms/zadanie1Dlg.h"
#include "ui/forms/zadanie2Dlg.h"
#include "ui/forms/zadanie3Dlg.h"
#include "ui/forms/zadanie4Dlg.h"
#include "ui/forms/zadanie5Dlg.h"
#include "ui/forms/zadanie6Dlg.h"

// The exercise selection: a tower picture and a button for each of the six exercises, and "WYJŚCIE". It owns
// the six input forms and with them every dialog below, so whatever an exercise was given or computed is
// still there when it is opened again; and the own line's editor, opened from its window menu, with the
// line last edited, or with a line file dropped on the selection. Closing the selection, in any way, ends
// the program.
class CWyborZadaniaDlg : public platform::Dialog {
public:
    CWyborZadaniaDlg();

    LineEditorDialog& LineEditor() { return lineEditor_; }

private:
    bool OnInitDialog() override;

    LineEditorDialog lineEditor_;
    CZadanie6Dlg exercise6Form_;
    CZadanie5Dlg exercise5Form_;
    CZadanie4Dlg exercise4Form_;
    CZadanie3Dlg exercise3Form_;
    CZadanie2Dlg exercise2Form_;
    CZadanie1Dlg exercise1Form_;
};
