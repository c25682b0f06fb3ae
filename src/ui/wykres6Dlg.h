#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"

// Exercise 6's chart of the four phase arrangements, each with its box.
class CWykres6Dlg : public ChartDialog {
public:
    CWykres6Dlg() : ChartDialog(templates::Wykres6, templates::chart_dialog::Wykres6Frame, 4) {}
};
