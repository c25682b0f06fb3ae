/*
 * Puts one test before both menu calls, so an addition to a dialog that is off screen or has no
 * caption is dropped, not kept for later.
 */
#include "platform/system_menu.h"

#include "platform/dialog.h"

namespace platform {

bool HasSystemMenu(const Dialog& dialog)
{
    return dialog.ScreenWindow() && dialog.Template().frame == DialogFrame::Caption;
}

void AppendSystemMenuSeparator(Dialog& dialog)
{
    if (HasSystemMenu(dialog))
        dialog.ScreenWindow()->AppendMenuSeparator();
}

void AppendSystemMenuEntry(Dialog& dialog, std::string_view text, std::function<void()> command)
{
    if (HasSystemMenu(dialog))
        dialog.ScreenWindow()->AppendMenuEntry(text, std::move(command));
}

}  // namespace platform
