#include "ui/line_results_dialogs.h"

#include "engine/windows1250.h"

// The report through the results dialogs' exchange, then the summary: it is only shown, never taken back.
bool LineResultsDialog::OnInitDialog()
{
    ResultsWithChart::OnInitDialog();
    SetDlgItemText(templates::results_dialog::SummaryField, engine::Windows1250ToUtf8(summary_));
    return true;
}
