#pragma once

#include "templates/dialog_templates.h"
#include "ui/results_dialog.h"
#include "ui/wykres5Dlg.h"

// Exercise 5's results, tower D24S. Unlike the others, coming back from the chart keeps the edits made
// in the field.
class CWyniki5Dlg : public ResultsWithChart<CWykres5Dlg> {
public:
    CWyniki5Dlg() : ResultsWithChart(templates::Wyniki5, AfterChart::KeepEdits) {}
};
