#include "ui/chart_dialog.h"

#include <algorithm>
#include <optional>

#include "engine/format.h"
#include "platform/data_exchange.h"
#include "templates/dialog_templates.h"

namespace {

using templates::chart_dialog::SeriesBox;

// A point of a curve where it is drawn.
struct Peak {
    double x;
    double y;
};

// The highest point of a curve, if it has points; a later point counts only when strictly higher.
std::optional<Peak> HighestPoint(const CSeria& curve)
{
    const std::size_t count = std::min(curve.x.size(), curve.y.size());
    std::optional<Peak> peak;
    for (std::size_t point = 0; point < count; ++point) {
        const Peak drawn = {curve.x[point] + curve.xOffset, (curve.y[point] + curve.yOffset) * curve.yScale};
        if (!peak || drawn.y > peak->y)
            peak = drawn;
    }
    return peak;
}

}  // namespace

ChartDialog::ChartDialog(const platform::DialogTemplate& dialogTemplate, int frameId, int boxCount)
    : Dialog(dialogTemplate), checked_(static_cast<std::size_t>(boxCount), 0), frameId_(frameId)
{
    for (std::size_t series = 0; series < checked_.size(); ++series)
        OnCommand(SeriesBox(static_cast<int>(series)), [this, series] { BoxClicked(series); });
    OnCommand(templates::chart_dialog::PrintButton, [this] { chart_.Drukuj(); });
    // The chart draws over the frame's client area, and is sized and invalidated through it.
    chart_.Attach(&OnPaint(frameId_, [this](platform::Device& device, int width, int height) {
        chart_.Paint(device, width, height);
    }));
}

bool ChartDialog::OnInitDialog()
{
    for (std::size_t series = 0; series < checked_.size(); ++series)
        checked_[series] = SeriesVisible(series) ? 1 : 0;
    const bool focusFirst = Dialog::OnInitDialog();
    DescribeChart();
    return focusFirst;
}

void ChartDialog::DoDataExchange(platform::DataExchange& exchange)
{
    for (std::size_t series = 0; series < checked_.size(); ++series)
        exchange.Check(SeriesBox(static_cast<int>(series)), checked_[series]);
}

bool ChartDialog::SeriesVisible(std::size_t series) const
{
    const std::vector<CSeria>& all = chart_.model().series;
    return series < all.size() && all[series].visible != 0;
}

// The box has already toggled itself.
void ChartDialog::BoxClicked(std::size_t series)
{
    UpdateData(true);
    chart_.SetWidocznosc(static_cast<int>(series), checked_[series]);
    chart_.Invalidate();
    DescribeChart();
}

void ChartDialog::DescribeChart()
{
    SetDlgItemAccessibleText(frameId_, {.name = "Wykres Ey(x)", .description = CurvesDescription()});
}

// One sentence per visible curve: "Wariant 1: maksimum 5.67 kV/m przy x = -3.5 m."
std::string ChartDialog::CurvesDescription() const
{
    std::string description;
    const std::vector<CSeria>& all = chart_.model().series;
    for (std::size_t series = 0; series < all.size(); ++series) {
        const std::optional<Peak> peak = HighestPoint(all[series]);
        if (!all[series].visible || !peak)
            continue;
        const std::string label = SeriesLabel(series);
        if (!description.empty())
            description += ' ';
        description += label.empty() ? "Maksimum" : label + ": maksimum";
        description += engine::Format(" %.2f kV/m przy x = %.1f m.", peak->y, peak->x);
    }
    return description.empty() ? "Żadna krzywa nie jest widoczna." : description;
}

// The text of the box that shows and hides the series; empty when none does.
std::string ChartDialog::SeriesLabel(std::size_t series) const
{
    return series < checked_.size() ? GetDlgItemText(SeriesBox(static_cast<int>(series))) : std::string();
}
