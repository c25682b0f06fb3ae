/*
 * Binds each of the two chart buttons to a handler that shows its own member chart dialog.
 */
#include "ui/wyniki6Dlg.h"

CWyniki6Dlg::CWyniki6Dlg() : ResultsDialog(templates::Wyniki6, AfterChart::RestoreReport)
{
    OnCommand(templates::results_dialog::ChartButton, [this] { ShowChart(arrangementChartDialog_); });
    OnCommand(templates::results_dialog::StatesChartButton, [this] { ShowChart(statesChartDialog_); });
}
