#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/web/event_loop.h"

namespace platform::web {

// The two windows the browser's toolkit shows of its own, each modal until the user closes it.

// A message box: `text` with an OK button that has the focus, under `caption`. Enter, Esc and the close
// box close it as OK does.
void RunMessageBox(EventLoop& loop, std::string_view caption, std::string_view text);

// Asks for the name of a file to save, in a field that starts empty: the name typed when OK is pressed
// (Enter in the field presses it; with an empty field OK waits for a name), nothing when the window is
// cancelled (Cancel, Esc, the close box).
std::optional<std::string> RunSaveNameBox(EventLoop& loop);

}  // namespace platform::web
