#pragma once

#include "templates/dialog_templates.h"
#include "ui/results_dialog.h"
#include "ui/wykres1Dlg.h"

// Exercise 1's results, tower M52.
class CWyniki1Dlg : public ResultsWithChart<CWykres1Dlg> {
public:
    CWyniki1Dlg() : ResultsWithChart(templates::Wyniki1) {}
};
