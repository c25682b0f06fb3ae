#pragma once

#include "templates/dialog_templates.h"
#include "ui/results_dialog.h"
#include "ui/wykres2Dlg.h"

// Exercise 2's results, tower Y52.
class CWyniki2Dlg : public ResultsWithChart<CWykres2Dlg> {
public:
    CWyniki2Dlg() : ResultsWithChart(templates::Wyniki2) {}
};
