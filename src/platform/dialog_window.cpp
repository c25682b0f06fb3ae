/*
 * Holds one global toolkit pointer; each installation saves the previous value and restores it, so
 * nested ones must end in reverse order.
 */
#include "platform/dialog_window.h"

namespace platform {
namespace {

Toolkit* installedToolkit = nullptr;

}  // namespace

Toolkit* CurrentToolkit()
{
    return installedToolkit;
}

ToolkitInstallation::ToolkitInstallation(Toolkit& toolkit) : outer_(installedToolkit)
{
    installedToolkit = &toolkit;
}

ToolkitInstallation::~ToolkitInstallation()
{
    installedToolkit = outer_;
}

}  // namespace platform
