#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"

// Exercise 4's chart, tower S24S: one curve, always shown.
class CWykres4Dlg : public ChartDialog {
public:
    CWykres4Dlg() : ChartDialog(templates::Wykres4, templates::chart_dialog::Wykres4Frame, 0) {}
};
