#pragma once

#include "templates/dialog_templates.h"
#include "ui/results_dialog.h"
#include "ui/wykres3Dlg.h"

// Exercise 3's results, tower U45P.
class CWyniki3Dlg : public ResultsWithChart<CWykres3Dlg> {
public:
    CWyniki3Dlg() : ResultsWithChart(templates::Wyniki3) {}
};
