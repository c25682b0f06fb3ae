#pragma once

#include <filesystem>
#include <functional>
#include <optional>

namespace platform {

// Asks the user for the name of a file to save into: the toolkit's save dialog with no filter, no
// default extension and no initial name, which asks before an existing file is replaced. Returns the
// path as the user typed it (no extension added), or nothing when the user cancels or no toolkit is
// installed.
std::optional<std::filesystem::path> AskSaveFileName();

// Lets a test answer every save dialog itself while the script object lives; scripts nest, the
// innermost answers.
class SaveFileScript {
public:
    explicit SaveFileScript(std::function<std::optional<std::filesystem::path>()> answer);
    ~SaveFileScript();
    SaveFileScript(const SaveFileScript&) = delete;
    SaveFileScript& operator=(const SaveFileScript&) = delete;

private:
    friend std::optional<std::filesystem::path> AskSaveFileName();
    std::function<std::optional<std::filesystem::path>()> answer_;
    SaveFileScript* outer_;
};

}  // namespace platform
