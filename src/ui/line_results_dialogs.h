#pragma once

#include "templates/dialog_templates.h"
#include "ui/chart_dialog.h"
#include "ui/results_dialog.h"

// The own line's chart, without boxes: its curves are told apart by their pens and labels.
class LineChartDialog : public ChartDialog {
public:
    LineChartDialog() : ChartDialog(templates::LineChart, templates::chart_dialog::LineChartFrame, 0) {}
};

// The own line's report with "Zapisz", "Wykres" and "Powrót", as the exercises' results dialogs have them,
// in a larger window with a summary of the report above it; "Zapisz" saves the report alone.
class LineResultsDialog : public ResultsWithChart<LineChartDialog> {
public:
    LineResultsDialog() : ResultsWithChart(templates::LineResults) {}

    // The summary shown above the report at the next opening, Windows-1250 as the report is.
    void SetSummary(std::string windows1250) { summary_ = std::move(windows1250); }

private:
    bool OnInitDialog() override;

    std::string summary_;
};
