#pragma once

#include <string>

#include "chart/wykres.h"
#include "platform/dialog.h"
#include "templates/dialog_templates.h"

// What the six results dialogs share: the report in the editable field, "Zapisz" to save the field's
// text to a file, "Wykres" to show the exercise's chart, "Powrót" to return. The report is kept as
// Windows-1250 bytes with CR LF line ends, exactly as it is saved; the field shows it as Unicode.
class ResultsDialog : public platform::Dialog {
public:
    // The report the field shows, from its first line, at the next opening; "Powrót" takes the field's
    // text, edits included, back into it.
    void SetReport(std::string windows1250) { report_ = std::move(windows1250); }
    const std::string& Report() const { return report_; }

protected:
    // What becomes of the field's edits when a chart dialog is left with "Powrót".
    enum class AfterChart {
        RestoreReport,  // the report is put back into the field, undoing edits not saved
        KeepEdits,      // the field is taken into the report
    };

    ResultsDialog(const platform::DialogTemplate& dialogTemplate, AfterChart afterChart);

    // Shows `chartDialog`; when it is left with "Powrót", report and field meet as AfterChart says.
    void ShowChart(platform::Dialog& chartDialog);

private:
    void DoDataExchange(platform::DataExchange& exchange) override;
    void Save();

    std::string report_;
    AfterChart afterChart_;
};

// A results dialog whose "Wykres" shows its one chart dialog, a member.
template <class ChartDialogType>
class ResultsWithChart : public ResultsDialog {
public:
    // The chart the exercise fills before it shows these results.
    CWykres& Chart() { return chartDialog_.Chart(); }

protected:
    explicit ResultsWithChart(const platform::DialogTemplate& dialogTemplate,
                              AfterChart afterChart = AfterChart::RestoreReport)
        : ResultsDialog(dialogTemplate, afterChart)
    {
        OnCommand(templates::results_dialog::ChartButton, [this] { ShowChart(chartDialog_); });
    }

private:
    ChartDialogType chartDialog_;
};
