#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"

// Exercise 6's chart of the operating states of the chosen arrangement: "GN" is line 1, "DN" line 2;
// "wył." switched off, held at zero potential ("n.uz.") or carrying no charge ("uz."); the top box shows
// both lines energised, the last series.
class CWykres7Dlg : public ChartDialog {
public:
    CWykres7Dlg() : ChartDialog(templates::Wykres7, templates::chart_dialog::Wykres7Frame, 5) {}
};
