#pragma once

#include "chart/wykres.h"
#include "templates/dialog_templates.h"
#include "ui/results_dialog.h"
#include "ui/wykres6Dlg.h"
#include "ui/wykres7Dlg.h"

// Exercise 6's results, the four-circuit M52 tower. "Wykres" shows the chart of the four phase
// arrangements; the operating-states chart sits behind "Button3", which the template hides and
// disables, so the user never reaches it, though every computation fills it.
class CWyniki6Dlg : public ResultsDialog {
public:
    CWyniki6Dlg();

    // The charts the exercise fills before it shows these results.
    CWykres& ArrangementChart() { return arrangementChartDialog_.Chart(); }
    CWykres& StatesChart() { return statesChartDialog_.Chart(); }

private:
    CWykres7Dlg statesChartDialog_;
    CWykres6Dlg arrangementChartDialog_;
};
