/*
 * Passes drawing requests on to the chart module, opening it at the first one. If opening fails,
 * requests are answered with ready, empty results.
 */
#include "cli/chart_export.h"

#include "cli/chart_drawer.h"
#include "cli/module_entry.h"

namespace cli {

ChartExport::ChartExport(Complaint complain) : complain_(std::move(complain)) {}

ChartExport::~ChartExport() = default;

PendingBytes ChartExport::FileBytes(CWykres& chart, ChartFormat format)
{
    if (!opened_)
        OpenModule();
    if (!drawer_)
        return ReadyBytes(std::nullopt);
    return drawer_->FileBytes(chart, format);
}

PendingBytes ChartExport::PictureBytes(const Picture& picture, ChartFormat format)
{
    if (!opened_)
        OpenModule();
    if (!drawer_)
        return ReadyBytes(std::nullopt);
    return drawer_->PictureBytes(picture, format);
}

void ChartExport::OpenModule()
{
    // Set before the attempt, so that a failure is neither retried nor complained about again.
    opened_ = true;
    auto entry = ModuleEntry(TRASOL_CLI_CHART_MODULE, OpenChartDrawerSymbol, "chart module");
    if (const auto* why = std::get_if<std::string>(&entry)) {
        complain_("no chart can be drawn: " + *why);
        return;
    }
    // The exported function returns a drawer the caller owns; drawer_ takes it over.
    drawer_.reset(reinterpret_cast<OpenChartDrawer>(std::get<void*>(entry))());
}

}  // namespace cli
