#pragma once

#include "templates/dialog_templates.h"
#include "ui/results_dialog.h"
#include "ui/wykres4Dlg.h"

// Exercise 4's results, tower S24S.
class CWyniki4Dlg : public ResultsWithChart<CWykres4Dlg> {
public:
    CWyniki4Dlg() : ResultsWithChart(templates::Wyniki4) {}
};
