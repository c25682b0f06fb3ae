#pragma once

#include <string_view>

#include "platform/web/event_loop.h"

namespace platform::web {

// The browser's own message box, where the desktop shows its system's: `text` with an OK button that has
// the focus, under `caption`. Enter, Esc and the close box close it as OK does. `menuIcon` is the picture
// on its caption bar's window menu button.
void RunMessageBox(EventLoop& loop, int menuIcon, std::string_view caption, std::string_view text);

}  // namespace platform::web
