#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"
#include "ui/results_dialog.h"

// The own line's chart, without boxes: its curves are told apart by their pens and labels.
class CWykresLiniiDlg : public ChartDialog {
public:
    CWykresLiniiDlg() : ChartDialog(templates::WykresLinii, 1004, {}) {}
};

// The own line's report with "Zapisz", "Wykres" and "Powrót", as the exercises' results dialogs have them.
class CWynikiLiniiDlg : public ResultsWithChart<CWykresLiniiDlg> {
public:
    CWynikiLiniiDlg() : ResultsWithChart(templates::WynikiLinii) {}
};
