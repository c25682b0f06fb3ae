#include "ui/results_dialog.h"

#include "engine/report_file.h"
#include "platform/data_exchange.h"
#include "platform/file_dialogs.h"
#include "templates/dialog_templates.h"
#include "ui/save_outcome.h"

ResultsDialog::ResultsDialog(const platform::DialogTemplate& dialogTemplate, AfterChart afterChart)
    : Dialog(dialogTemplate), afterChart_(afterChart)
{
    OnCommand(templates::results_dialog::SaveButton, [this] { Save(); });
}

void ResultsDialog::ShowChart(platform::Dialog& chartDialog)
{
    if (chartDialog.DoModal() == platform::IdOk)
        UpdateData(afterChart_ == AfterChart::KeepEdits);
}

void ResultsDialog::DoDataExchange(platform::DataExchange& exchange)
{
    exchange.Text(templates::results_dialog::ReportField, report_);
}

// Saves the field's text, edits included, byte for byte: Windows-1250 with its CR LF line ends, nothing
// added. A character the code page cannot hold is saved as '?'.
void ResultsDialog::Save()
{
    UpdateData(true);
    const auto path = platform::AskSaveFileName({.name = "raport.txt", .extension = ".txt"});
    if (!path)
        return;
    ShowSaveOutcome(engine::SaveReportFile(*path, report_));
}
