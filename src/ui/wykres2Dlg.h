#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"

// Exercise 2's chart, tower Y52: one curve, always shown.
class CWykres2Dlg : public ChartDialog {
public:
    CWykres2Dlg() : ChartDialog(templates::Wykres2, templates::chart_dialog::Wykres2Frame, 0) {}
};
