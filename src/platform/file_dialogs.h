#pragma once

// The toolkit's file dialogs, through one seam: a test answers them itself with a script.

#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace platform {

// What a save dialog offers for a file of one kind: those files shown as `kind` ("Pliki linii") beside
// all files, `extension` ("trasol") added to a name typed without one, and the file `proposed` (its
// folder and name) to start from. The default offers nothing: no filter, no extension, no name.
struct SaveFileOffer {
    std::string_view kind;
    std::string_view extension;
    std::filesystem::path proposed;
};

// Asks the user for the name of a file to save into: the toolkit's save dialog with what `offer` offers,
// which asks before an existing file is replaced (under the name with its extension added). Returns
// the path to save into, or nothing when the user cancels or no toolkit is installed.
std::optional<std::filesystem::path> AskSaveFileName(const SaveFileOffer& offer = {});

// Asks the user for a file to open: the toolkit's open dialog offering the files whose names match
// `pattern` ("*.trasol") as `kind` ("Linie"), and all files. Returns a path the program can read, or
// nothing when the user cancels or no toolkit is installed.
std::optional<std::filesystem::path> AskOpenFileName(std::string_view kind, std::string_view pattern);

// Lets a test answer every dialog of one kind (Save or Open) itself while the script object lives;
// scripts nest, the innermost answers.
enum class FileDialogKind { Save, Open };

template <FileDialogKind kind>
class FileDialogScript {
public:
    explicit FileDialogScript(std::function<std::optional<std::filesystem::path>()> answer)
        : answer_(std::move(answer)), outer_(active)
    {
        active = this;
    }
    ~FileDialogScript() { active = outer_; }
    FileDialogScript(const FileDialogScript&) = delete;
    FileDialogScript& operator=(const FileDialogScript&) = delete;

    // The innermost script's answer, or nothing when no script is installed.
    static std::optional<std::optional<std::filesystem::path>> Answer()
    {
        if (!active)
            return std::nullopt;
        return active->answer_();
    }

private:
    static inline FileDialogScript* active = nullptr;
    std::function<std::optional<std::filesystem::path>()> answer_;
    FileDialogScript* outer_;
};

using SaveFileScript = FileDialogScript<FileDialogKind::Save>;
using OpenFileScript = FileDialogScript<FileDialogKind::Open>;

}  // namespace platform
