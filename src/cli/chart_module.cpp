// The chart module of trasol-cli: chart files drawn with Qt, behind the ChartDrawer seam.

#include "cli/chart_drawer.h"
#include "cli/chart_file.h"
#include "cli/offscreen_gui.h"

namespace cli {
namespace {

class QtChartDrawer final : public ChartDrawer {
public:
    PendingBytes FileBytes(CWykres& chart, ChartFormat format) override
    {
        return ChartFileBytes(chart, format);
    }

    PendingBytes PictureBytes(const Picture& picture, ChartFormat format) override
    {
        return PictureFileBytes(picture, format);
    }

private:
    OffscreenGui gui_;
};

}  // namespace
}  // namespace cli

extern "C" __attribute__((visibility("default"))) cli::ChartDrawer* trasol_cli_open_chart_drawer()
{
    return new cli::QtChartDrawer;
}
