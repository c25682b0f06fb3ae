#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"

// Exercise 1's chart, tower M52: the two phase-order variants, each with its box.
class CWykres1Dlg : public ChartDialog {
public:
    CWykres1Dlg() : ChartDialog(templates::Wykres1, templates::chart_dialog::Wykres1Frame, 2) {}
};
