#pragma once

#include <filesystem>
#include <string_view>

#include "platform/web/event_loop.h"

namespace platform::web {

// Files the program saves, handed to the browser as downloads. The program writes a file into the page's
// memory under a path from Prepare(); once the event that asked for the path has been handled (the file
// written, closed and put in place), the file's bytes, exactly as written and nothing else, go to the
// browser as a download under the name the user gave, and the memory is cleared again. Nothing is
// downloaded when nothing was written under that path.
class Downloads {
public:
    explicit Downloads(EventLoop& loop) : loop_(loop) {}

    // `name` is taken as one file name: a path, "." or ".." cannot be written.
    std::filesystem::path Prepare(std::string_view name);

private:
    void Deliver(const std::filesystem::path& folder, const std::string& name);

    EventLoop& loop_;
    int prepared_ = 0;
};

}  // namespace platform::web
