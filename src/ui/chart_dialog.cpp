#include "ui/chart_dialog.h"

#include "platform/data_exchange.h"

ChartDialog::ChartDialog(const platform::DialogTemplate& dialogTemplate, int frameId, std::vector<SeriesBox> boxes)
    : Dialog(dialogTemplate), checked_(boxes.size(), 0), frameId_(frameId), boxes_(std::move(boxes))
{
    for (std::size_t box = 0; box < boxes_.size(); ++box)
        OnCommand(boxes_[box].id, [this, box] { BoxClicked(box); });
    OnCommand(1000, [this] { chart_.Drukuj(); });
    // The chart draws over the frame's client area, and is sized and invalidated through it.
    chart_.Attach(&OnPaint(frameId_, [this](platform::Device& device, int width, int height) {
        chart_.Paint(device, width, height);
    }));
}

bool ChartDialog::OnInitDialog()
{
    for (std::size_t box = 0; box < boxes_.size(); ++box)
        checked_[box] = SeriesVisible(boxes_[box].series) ? 1 : 0;
    return Dialog::OnInitDialog();
}

void ChartDialog::DoDataExchange(platform::DataExchange& exchange)
{
    for (std::size_t box = 0; box < boxes_.size(); ++box)
        exchange.Check(boxes_[box].id, checked_[box]);
}

bool ChartDialog::SeriesVisible(int series) const
{
    const std::vector<CSeria>& all = chart_.series();
    return series >= 0 && static_cast<std::size_t>(series) < all.size() &&
           all[static_cast<std::size_t>(series)].visible != 0;
}

// The box has already toggled itself.
void ChartDialog::BoxClicked(std::size_t box)
{
    UpdateData(true);
    chart_.SetWidocznosc(boxes_[box].series, checked_[box]);
    chart_.Invalidate();
}
