#include "cli/chart_export.h"

#include "cli/chart_file.h"
#include "cli/offscreen_gui.h"

namespace cli {

ChartExport::ChartExport() = default;
ChartExport::~ChartExport() = default;

std::future<std::optional<std::string>> ChartExport::FileBytes(CWykres& chart, ChartFormat format)
{
    if (!gui_)
        gui_ = std::make_unique<OffscreenGui>();
    return ChartFileBytes(chart, format);
}

}  // namespace cli
