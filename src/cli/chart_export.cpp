#include "cli/chart_export.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

#include "cli/chart_drawer.h"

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

// The module lies where the build and the installation put it, at the same place relative to the
// program's own file; nothing from the environment can point elsewhere. It stays loaded until the
// process ends: Qt does not expect to be unloaded.
void ChartExport::OpenModule()
{
    opened_ = true;
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) {
        complain_("no chart can be drawn: the program's own file is unknown: " + error.message());
        return;
    }
    const std::filesystem::path module = (program.parent_path() / TRASOL_CLI_CHART_MODULE).lexically_normal();
    void* handle = dlopen(module.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto open = handle ? reinterpret_cast<OpenChartDrawer>(dlsym(handle, OpenChartDrawerSymbol)) : nullptr;
    if (!open) {
        const char* why = dlerror();
        complain_(std::string("no chart can be drawn: ") + (why ? why : module.string() + ": not a chart module"));
        return;
    }
    drawer_.reset(open());
}

}  // namespace cli
