#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"

// Exercise 5's chart, tower D24S: the two phase-order variants, each with its box.
class CWykres5Dlg : public ChartDialog {
public:
    CWykres5Dlg() : ChartDialog(templates::Wykres5, templates::chart_dialog::Wykres5Frame, 2) {}
};
