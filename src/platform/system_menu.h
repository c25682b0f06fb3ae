#pragma once

// The system menu: the menu a window with a title bar offers for itself, to which a dialog may add
// entries of its own. Where the toolkit gives no access to the menu the window manager draws, the
// window offers one of its own in its place (on the desktop, the context menu of its client area). A
// dialog without a title bar has none.

#include <functional>
#include <string_view>

namespace platform {

class Dialog;

// True while `dialog` is on screen with a title bar.
bool HasSystemMenu(const Dialog& dialog);

// Add to the end of the system menu of `dialog` (nothing when it has none): a separator, and an entry with
// `text` (UTF-8, '&' before the letter to underline) that runs `command` when chosen.
void AppendSystemMenuSeparator(Dialog& dialog);
void AppendSystemMenuEntry(Dialog& dialog, std::string_view text, std::function<void()> command);

}  // namespace platform
