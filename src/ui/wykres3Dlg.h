#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"

// Exercise 3's chart, tower U45P: one curve, always shown.
class CWykres3Dlg : public ChartDialog {
public:
    CWykres3Dlg() : ChartDialog(templates::Wykres3, templates::chart_dialog::Wykres3Frame, 0) {}
};
