#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "chart/wykres.h"
#include "platform/dialog.h"

// What the seven chart dialogs share: the chart draws in the frame control, "Drukuj" prints it, and each
// check box shows or hides one series, the first box the first series. The dialog computes nothing: the
// exercise fills the chart while the dialog is closed, and the chart keeps its data, and each series its
// visibility, between openings.
// Every opening ticks a box exactly when its series is visible, so box and curve always agree.
// To a screen reader the frame is the chart of Ey(x), described by what a sighted user reads off it: the
// maximum of each visible curve and where it lies, said again whenever a box shows or hides a curve.
class ChartDialog : public platform::Dialog {
public:
    CWykres& Chart() { return chart_; }
    const CWykres& Chart() const { return chart_; }

protected:
    // `boxCount` check boxes, templates::chart_dialog::SeriesBox(0) onwards.
    ChartDialog(const platform::DialogTemplate& dialogTemplate, int frameId, int boxCount);

private:
    bool OnInitDialog() override;
    void DoDataExchange(platform::DataExchange& exchange) override;

    bool SeriesVisible(std::size_t series) const;
    void BoxClicked(std::size_t series);
    void DescribeChart();
    std::string CurvesDescription() const;
    std::string SeriesLabel(std::size_t series) const;

    CWykres chart_;
    std::vector<int> checked_;  // per box, that is per series it switches: 1 ticked, 0 not
    int frameId_;
};
