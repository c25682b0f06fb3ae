#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "platform/web/event_loop.h"

namespace platform::web {

// The browser's own file chooser, modal over the page's windows until it is answered: the file chosen,
// copied into the page's memory, as a path the program can read; nothing when the user closes the
// chooser without a file, or when the browser shows none (it shows one only while the user's own action
// lasts). `pattern` ("*.trasol") is offered first; the browser offers all files besides.
std::optional<std::filesystem::path> ChooseFile(EventLoop& loop, std::string_view pattern);

}  // namespace platform::web
