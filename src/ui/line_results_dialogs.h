#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"
#include "ui/results_dialog.h"

// The own line's chart, without boxes: its curves are told apart by their pens and labels.
class LineChartDialog : public ChartDialog {
public:
    LineChartDialog() : ChartDialog(templates::LineChart, templates::chart_dialog::LineChartFrame, 0) {}
};

// The own line's report with "Zapisz", "Wykres" and "Powrót", as the exercises' results dialogs have them.
class LineResultsDialog : public ResultsWithChart<LineChartDialog> {
public:
    LineResultsDialog() : ResultsWithChart(templates::LineResults) {}
};
